#include "ui/model_window.h"

#include "ui/control_factory.h"
#include "ui/device_pixels.h"
#include "ui/html_view.h"
#include "ui/native_shape.h"
#include "ui/qt_text.h"
#include "ui/timer.h"

#include <QAbstractButton>
#include <QComboBox>
#include <QGuiApplication>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPainter>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QScreen>
#include <algorithm>
#include <set>
#include <utility>

// Qt for Windows is built without effects: Windows fades windows itself.
#if QT_CONFIG(graphicseffect)
#include <QGraphicsOpacityEffect>
#endif

ModelWindow::ModelWindow(const WindowDef& def) : QWidget(nullptr), def_(def) {
    setObjectName(qs(def.name));
    setAccessibleName(qs(def.title));
    setWindowTitle(qs(def.title));
    if (def.framed) {
        setWindowFlags(Qt::Window | Qt::MSWindowsFixedSizeDialogHint | Qt::WindowTitleHint |
                       Qt::WindowSystemMenuHint | Qt::WindowMinimizeButtonHint |
                       Qt::WindowCloseButtonHint);
        setFixedSize(def.width - FRAME_EXTRA_WIDTH, def.height - FRAME_EXTRA_HEIGHT);
    } else {
        setWindowFlags(Qt::Window | Qt::FramelessWindowHint);
        setFixedSize(def.width, def.height);
    }
    build_controls();
    bind_events();
    apply_tab_order();
}

void ModelWindow::build_controls() {
    std::set<std::string_view> names;
    for (const ControlDef& row : def_.controls) {
        // Handlers could never reach the second of two rows of one name.
        if (!names.insert(row.name).second)
            qFatal("%s has two controls named %s", def_.name, row.name);
        if (row.kind == Kind::Timer) {
            auto* timer = new ModelTimer(this);
            timer->setObjectName(qs(row.name));
            timer->set_interval(row.settings.interval);
            timers_.emplace(row.name, timer);
        } else if (QWidget* widget = create_control(row, this)) {
            controls_.emplace(row.name, widget);
        }
    }
    // Captions lie beneath everything else so buttons over them stay visible and clickable;
    // among themselves they keep the definition's order, the first listed lowest.
    for (std::size_t i = def_.controls.size(); i-- > 0;)
        if (def_.controls[i].kind == Kind::TransparentLabel)
            controls_.at(def_.controls[i].name)->lower();
}

void ModelWindow::bind_events() {
    for (const Click& binding : def_.clicks) {
        auto* button = qobject_cast<QAbstractButton*>(find_control(binding.control.name()));
        if (!button)
            missing(binding.control.name(), "button");
        connect(button, &QAbstractButton::clicked, this,
                [this, handler = binding.handler] { handler(*this); });
    }
    for (const Tick& binding : def_.ticks) {
        connect(timer_named(binding.control.name()), &ModelTimer::ticked, this,
                [this, handler = binding.handler] { handler(*this); });
    }
}

void ModelWindow::apply_tab_order() {
    std::vector<const ControlDef*> ordered;
    for (const ControlDef& row : def_.controls)
        if (row.tab_order != NO_TAB_ORDER && find_control(row.name))
            ordered.push_back(&row);
    std::stable_sort(ordered.begin(), ordered.end(),
                     [](auto* a, auto* b) { return a->tab_order < b->tab_order; });
    for (std::size_t i = 1; i < ordered.size(); ++i)
        setTabOrder(control_named(ordered[i - 1]->name), control_named(ordered[i]->name));
}

void ModelWindow::missing(std::string_view name, const char* kind) const {
    qFatal("%s has no %s named %.*s", def_.name, kind, static_cast<int>(name.size()), name.data());
}

QWidget* ModelWindow::find_control(std::string_view name) const {
    auto it = controls_.find(name);
    return it == controls_.end() ? nullptr : it->second;
}

QWidget* ModelWindow::control_named(std::string_view name) const {
    if (QWidget* widget = find_control(name))
        return widget;
    missing(name, "control");
}

QWidget* ModelWindow::control(AnyControl control) const {
    return control_named(control.name());
}

ModelTimer* ModelWindow::timer_named(std::string_view name) const {
    auto it = timers_.find(name);
    if (it == timers_.end())
        missing(name, "timer");
    return it->second;
}

std::string ModelWindow::text(ControlWithText control) const {
    return text(*control_named(control.name()));
}

std::string ModelWindow::text(const QWidget& control) const {
    if (auto* edit = qobject_cast<const QLineEdit*>(&control))
        return utf8(edit->text());
    if (auto* combo = qobject_cast<const QComboBox*>(&control))
        return combo->currentIndex() < 0 ? std::string() : utf8(combo->currentText());
    if (qobject_cast<const QPlainTextEdit*>(&control)) {
        auto it = multi_line_texts_.find(&control);
        return it == multi_line_texts_.end() ? std::string() : it->second;
    }
    if (auto* label = qobject_cast<const QLabel*>(&control))
        return utf8(label->text());
    if (auto* button = qobject_cast<const QAbstractButton*>(&control))
        return utf8(button->text());
    missing(utf8(control.objectName()), "control with a text");
}

namespace {

// Multi-line boxes keep "\r\n" in their content; the widget shows plain line breaks.
QString displayed_lines(std::string_view text) {
    QString shown = qs(text);
    shown.replace(QStringLiteral("\r\n"), QStringLiteral("\n"));
    return shown;
}

} // namespace

void ModelWindow::set_text(WritableControl control, std::string_view text) {
    set_text(*control_named(control.name()), text);
}

void ModelWindow::set_text(QWidget& control, std::string_view text) {
    if (auto* edit = qobject_cast<QLineEdit*>(&control)) {
        edit->setText(qs(text));
        edit->setCursorPosition(0);
    } else if (auto* box = qobject_cast<QPlainTextEdit*>(&control)) {
        multi_line_texts_.insert_or_assign(box, std::string(text));
        box->setPlainText(displayed_lines(text));
    } else if (auto* label = qobject_cast<QLabel*>(&control)) {
        label->setText(qs(text));
    } else if (auto* button = qobject_cast<QAbstractButton*>(&control)) {
        button->setText(qs(text));
    } else {
        missing(utf8(control.objectName()), "control with a text");
    }
}

void ModelWindow::append_text(Control<Kind::Edit> box, std::string_view text) {
    QWidget* widget = control_named(box.name());
    if (auto* lines = qobject_cast<QPlainTextEdit*>(widget)) {
        std::string& content = multi_line_texts_[lines];
        content += text;
        lines->setPlainText(displayed_lines(content));
        lines->moveCursor(QTextCursor::End);
        lines->ensureCursorVisible();
    } else {
        set_text(*widget, this->text(*widget).append(text));
    }
}

void ModelWindow::set_focus(FocusableControl control) {
    control_named(control.name())->setFocus(Qt::OtherFocusReason);
}

void ModelWindow::set_interval(Control<Kind::Timer> timer, int milliseconds) {
    timer_named(timer.name())->set_interval(milliseconds);
}

void ModelWindow::set_address(Control<Kind::Html> view, std::string_view address) {
    auto* page = qobject_cast<HtmlView*>(find_control(view.name()));
    if (!page)
        missing(view.name(), "page view");
    page->set_address(qs(address));
}

void ModelWindow::set_title(std::string_view title) {
    setWindowTitle(qs(title));
    setAccessibleName(qs(title));
}

void ModelWindow::set_opacity(int opacity) {
    opacity_ = std::clamp(opacity, 0, 255);
    switch (window_effects()) {
    case WindowEffects::Native:
        setWindowOpacity(opacity_ / 255.0);
        break;
    case WindowEffects::Translucent:
        if (translucent_for_effects())
            draw_faded();
        break;
    case WindowEffects::None: // nobody would see it
        break;
    }
}

// Draws the window over what lies behind it at its opacity, through an effect that exists only
// while the window is faded: drawing through it costs a copy of the window.
void ModelWindow::draw_faded() {
#if QT_CONFIG(graphicseffect)
    if (opacity_ == 255) {
        setGraphicsEffect(nullptr);
        return;
    }
    auto* fade = qobject_cast<QGraphicsOpacityEffect*>(graphicsEffect());
    if (!fade) {
        fade = new QGraphicsOpacityEffect;
        setGraphicsEffect(fade);
    }
    fade->setOpacity(opacity_ / 255.0);
#endif
}

// A window system that cannot cut or fade windows shows translucent ones as they are drawn. Only
// before the window exists can it become translucent.
bool ModelWindow::translucent_for_effects() {
    if (window_effects() != WindowEffects::Translucent)
        return false;
    if (!testAttribute(Qt::WA_WState_Created))
        setAttribute(Qt::WA_TranslucentBackground);
    return testAttribute(Qt::WA_TranslucentBackground);
}

void ModelWindow::set_background(ScaledPicture picture) {
    background_ = std::move(picture);
    update();
}

void ModelWindow::set_shape(ScaledPicture picture, QColor key) {
    shape_picture_ = std::move(picture);
    shape_key_ = key.rgb();
    shape_ratio_ = 0; // not cut yet
    translucent_for_effects();
    apply_shape();
}

void ModelWindow::apply_shape() {
    if (shape_picture_.isNull())
        return;
    const qreal ratio = devicePixelRatioF();
    // Showing the window applies the shape again, mostly at the ratio it was already cut for.
    if (!qFuzzyCompare(ratio, shape_ratio_)) {
        device_shape_ = shape_of(shape_picture_.at(ratio), shape_key_);
        shape_ratio_ = ratio;
    }
    // Qt paints a widget only inside its mask: it holds every pixel the shape shows even in part.
    // On Wayland the mask is only where the window takes input.
    setMask(covering_pixels(device_shape_, ratio));
    // Qt would cut that mask in steps of whole pixels; the window system gets the device pixels.
    if (windowHandle())
        set_native_shape(*windowHandle(), device_shape_);
}

void ModelWindow::minimise() {
    setWindowState(windowState() | Qt::WindowMinimized);
}

void ModelWindow::centre_on_screen() {
    const QScreen* screen = QGuiApplication::primaryScreen();
    if (!screen)
        return;
    const QRect area = screen->availableGeometry();
    // The outer size is known from the definition before the frame exists.
    move(area.left() + (area.width() - def_.width) / 2,
         area.top() + (area.height() - def_.height) / 2);
}

bool ModelWindow::event(QEvent* event) {
    // On a screen of another scale the shape is cut anew for it.
    if (event->type() == QEvent::ScreenChangeInternal)
        apply_shape();
    return QWidget::event(event);
}

void ModelWindow::showEvent(QShowEvent* event) {
    // The window system's window exists now, with the mask Qt keeps for it: the exact shape goes
    // over that.
    apply_shape();
    QWidget::showEvent(event);
}

void ModelWindow::paintEvent(QPaintEvent* event) {
    // A screen's scale can also change while the window stays on it.
    if (!shape_picture_.isNull() && !qFuzzyCompare(devicePixelRatioF(), shape_ratio_))
        apply_shape();
    if (!background_.isNull()) {
        QPainter painter(this);
        // A translucent window leaves the device pixels outside its shape transparent.
        const bool cut = testAttribute(Qt::WA_TranslucentBackground) && !shape_picture_.isNull();
        paint_device_pixels(painter, background_.at(painted_ratio(painter)),
                            cut ? device_shape_ : QRegion());
    }
    QWidget::paintEvent(event);
}

void ModelWindow::closeEvent(QCloseEvent* event) {
    emit closed();
    QWidget::closeEvent(event);
}

QPushButton* ModelWindow::default_button() const {
    for (const ControlDef& row : def_.controls)
        if (row.settings.default_button)
            return qobject_cast<QPushButton*>(control_named(row.name));
    return nullptr;
}

void ModelWindow::keyPressEvent(QKeyEvent* event) {
    const int key = event->key();
    // The keypad's Enter carries the keypad modifier.
    const bool enter =
        (key == Qt::Key_Return && event->modifiers() == Qt::NoModifier) ||
        (key == Qt::Key_Enter && (event->modifiers() | Qt::KeypadModifier) == Qt::KeypadModifier);
    if (enter) {
        // As in a dialog: a focused button takes Enter itself, otherwise the default button.
        auto* focused = qobject_cast<QPushButton*>(focusWidget());
        if (QPushButton* target = focused ? focused : default_button()) {
            target->click();
            return;
        }
    }
    if (key == Qt::Key_Escape && def_.framed && event->modifiers() == Qt::NoModifier) {
        close();
        return;
    }
    QWidget::keyPressEvent(event);
}
