#include "ui/control_factory.h"

#include "ui/decoration.h"
#include "ui/fitted_label.h"
#include "ui/gradient_divider.h"
#include "ui/html_view.h"
#include "ui/model_button.h"
#include "ui/number_validator.h"
#include "ui/picture_button.h"
#include "ui/qt_text.h"
#include "ui/scaled_picture.h"
#include "ui/wrapped_caption.h"

#include <QComboBox>
#include <QFont>
#include <QFrame>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <limits>

namespace {

Qt::Alignment alignment(Align align) {
    switch (align) {
    case Align::Left:
        return Qt::AlignLeft | Qt::AlignVCenter;
    case Align::Right:
        return Qt::AlignRight | Qt::AlignVCenter;
    case Align::Centre:
        break;
    }
    return Qt::AlignCenter;
}

void apply_font(QWidget* widget, const FontSpec& font) {
    if (!font.face)
        return;
    QFont f(qs(font.face));
    f.setPixelSize(font.pixel_height);
    f.setWeight(QFont::Normal);
    widget->setFont(f);
}

void apply_text_colours(QWidget* widget, Rgb colour) {
    QPalette palette = widget->palette();
    palette.setColor(QPalette::Text, QColor(colour.r, colour.g, colour.b));
    palette.setColor(QPalette::Base, Qt::white);
    widget->setPalette(palette);
}

QWidget* create_edit(const ControlDef& row, QWidget* parent) {
    const Settings& s = row.settings;
    if (s.multi_line) {
        auto* box = new QPlainTextEdit(parent);
        box->setReadOnly(s.input == Input::ReadOnly);
        box->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
        box->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
        box->setLineWrapMode(QPlainTextEdit::WidgetWidth);
        apply_text_colours(box, s.text_colour);
        return box;
    }
    auto* box = new QLineEdit(qs(row.text), parent);
    box->setMaxLength(std::numeric_limits<int>::max()); // Qt's default stops at 32767
    box->setAlignment(alignment(s.align));
    if (s.input == Input::ReadOnly)
        box->setReadOnly(true);
    else if (s.input == Input::Number)
        box->setValidator(new NumberValidator(box));
    apply_text_colours(box, s.text_colour);
    return box;
}

QWidget* create_combo(const ControlDef& row, QWidget* parent) {
    auto* combo = new QComboBox(parent);
    for (const char* item : row.settings.items)
        combo->addItem(qs(item));
    combo->setCurrentIndex(row.settings.chosen);
    return combo;
}

QWidget* create_transparent_label(const ControlDef& row, QWidget* parent) {
    auto* label = new WrappedCaption(qs(row.text), parent);
    label->setAlignment(alignment(row.settings.align));
    label->setWordWrap(row.settings.word_wrap);
    // The window beneath takes the mouse, so a press on a caption still drags a borderless
    // window.
    label->setAttribute(Qt::WA_TransparentForMouseEvents);
    label->setAutoFillBackground(false);
    // The default disabled grey vanishes on the light title strip.
    QPalette palette = label->palette();
    palette.setColor(QPalette::Disabled, QPalette::WindowText, QColor(72, 84, 104));
    label->setPalette(palette);
    return label;
}

QWidget* create_label(const ControlDef& row, QWidget* parent) {
    if (row.settings.vertical_gradient)
        return new GradientDivider(parent);
    auto* label = new FittedLabel(qs(row.text), parent);
    label->setAlignment(alignment(row.settings.align));
    return label;
}

QWidget* create_line_shape(QWidget* parent) {
    auto* line = new QFrame(parent);
    line->setFrameShape(QFrame::HLine);
    line->setFrameShadow(QFrame::Sunken);
    return line;
}

QWidget* create_picture_button(const ControlDef& row, QWidget* parent) {
    const PictureSet& p = row.settings.pictures;
    const auto picture = [&p](const char* path) {
        return scaled_picture(path, p.scales, p.scaled_path);
    };
    return new PictureButton(picture(p.normal), picture(p.hot), picture(p.pressed), parent);
}

QWidget* create_button(const ControlDef& row, QWidget* parent) {
    auto* button = new ModelButton(qs(row.text), parent);
    button->setAutoDefault(false);
    button->setDefault(row.settings.default_button);
    return button;
}

QWidget* create_widget(const ControlDef& row, QWidget* parent) {
    switch (row.kind) {
    case Kind::Button:
        return create_button(row, parent);
    case Kind::Edit:
        return create_edit(row, parent);
    case Kind::Combo:
        return create_combo(row, parent);
    case Kind::Label:
        return create_label(row, parent);
    case Kind::TransparentLabel:
        return create_transparent_label(row, parent);
    case Kind::LineShape:
        return create_line_shape(parent);
    case Kind::PictureButton:
        return create_picture_button(row, parent);
    case Kind::Html:
        return new HtmlView(parent);
    case Kind::Timer:
        break;
    }
    return nullptr;
}

// AT-SPI names a combo box by its current item and says what it is for through the label whose
// buddy it is; other platforms read its accessible name.
void name_by_hidden_label(QComboBox* combo, const QString& name) {
    auto* label = new QLabel(name, combo->parentWidget());
    label->setBuddy(combo);
    label->hide();
    hide_from_assistive_technology(label);
}

// Buttons and labels left unnamed speak their caption, which Qt reads without the mnemonic marker.
void describe_for_assistive_technology(const ControlDef& row, QWidget* widget) {
    if (row.spoken == DECORATION) {
        hide_from_assistive_technology(widget);
        return;
    }
    if (*row.spoken)
        widget->setAccessibleName(qs(row.spoken));
    if (auto* combo = qobject_cast<QComboBox*>(widget); combo && *row.spoken)
        name_by_hidden_label(combo, qs(row.spoken));
    if (row.settings.input == Input::ReadOnly)
        widget->setAccessibleDescription(QStringLiteral("只读"));
}

bool is_tab_stop_kind(Kind kind) {
    return kind == Kind::Button || kind == Kind::Edit || kind == Kind::Combo;
}

} // namespace

QWidget* create_control(const ControlDef& row, QWidget* parent) {
    QWidget* widget = create_widget(row, parent);
    if (!widget)
        return nullptr;
    widget->setObjectName(qs(row.name));
    describe_for_assistive_technology(row, widget);
    widget->setGeometry(row.left, row.top, row.width, row.height);
    apply_font(widget, row.settings.font);
    const bool tab_stop = row.settings.tab_stop.value_or(is_tab_stop_kind(row.kind));
    if (is_tab_stop_kind(row.kind))
        widget->setFocusPolicy(tab_stop ? Qt::StrongFocus : Qt::ClickFocus);
    else if (row.kind != Kind::PictureButton)
        widget->setFocusPolicy(Qt::NoFocus);
    widget->setEnabled(!row.settings.disabled);
    widget->setVisible(!row.settings.hidden);
    return widget;
}
