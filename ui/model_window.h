#pragma once

#include "ui/scaled_picture.h"
#include "ui/window_def.h"

#include <QColor>
#include <QWidget>
#include <map>
#include <string>
#include <string_view>

class ModelTimer;
class QPushButton;

// What each operation below takes: a handle of any other kind does not compile.
using AnyControl = OneOf<Kind::Button, Kind::Edit, Kind::Combo, Kind::Label, Kind::TransparentLabel,
                         Kind::LineShape, Kind::PictureButton, Kind::Html>;
using ControlWithText = OneOf<Kind::Button, Kind::Edit, Kind::Combo, Kind::Label,
                              Kind::TransparentLabel, Kind::PictureButton>;
using WritableControl =
    OneOf<Kind::Button, Kind::Edit, Kind::Label, Kind::TransparentLabel, Kind::PictureButton>;
using FocusableControl = OneOf<Kind::Button, Kind::Edit, Kind::Combo>;

// A top-level window built from its definition. Handlers act on it only through the operations
// below, naming controls by handles from the definition's table. A handle of another window's
// table, a label drawn as a divider asked for a text, or two controls of one name, is a
// programming error: it ends the program with a message that names it.
class ModelWindow : public QWidget {
    Q_OBJECT
  public:
    explicit ModelWindow(const WindowDef& def);
    explicit ModelWindow(const WindowDef&& def) = delete; // the window keeps the definition

    const WindowDef& def() const { return def_; }
    std::string_view name() const { return def_.name; }

    QWidget* control(AnyControl control) const; // never nullptr

    // Content of an edit or combo box; the empty text when nothing is there or chosen.
    std::string text(ControlWithText control) const;
    // Content of an edit box, text of a label or caption of a button.
    void set_text(WritableControl control, std::string_view text);
    void append_text(Control<Kind::Edit> box, std::string_view text);
    void set_focus(FocusableControl control);
    void set_interval(Control<Kind::Timer> timer, int milliseconds);
    void set_address(Control<Kind::Html> view, std::string_view address);

    // For names that come from outside the program, as scenarios and tests give them: nullptr
    // for timers and unknown names, and the same texts for a control found so.
    QWidget* find_control(std::string_view name) const;
    std::string text(const QWidget& control) const;
    void set_text(QWidget& control, std::string_view text);

    void set_title(std::string_view title);
    // 0 (transparent) to 255 (opaque). Where the window system composes translucent windows, a
    // window faded before it is first shown draws itself faded.
    void set_opacity(int opacity);
    int opacity() const { return opacity_; }
    void set_background(ScaledPicture picture);
    // Cuts the window to the pixels of `picture` that are not `key`, at the scale of its screen.
    // Where the window system composes translucent windows, it must come before the window is
    // first shown: the window leaves the cut pixels transparent.
    void set_shape(ScaledPicture picture, QColor key);
    QRegion shape_in_device_pixels() const { return device_shape_; }
    void minimise();
    void centre_on_screen();

  signals:
    // The user closed the window; hiding it or ending the program is no close.
    void closed();

  protected:
    bool event(QEvent* event) override;
    void showEvent(QShowEvent* event) override;
    void paintEvent(QPaintEvent* event) override;
    void closeEvent(QCloseEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;

  private:
    [[noreturn]] void missing(std::string_view name, const char* kind) const;
    QWidget* control_named(std::string_view name) const;  // never nullptr
    ModelTimer* timer_named(std::string_view name) const; // never nullptr
    void build_controls();
    void bind_events();
    void apply_tab_order();
    QPushButton* default_button() const;
    void apply_shape();
    bool translucent_for_effects();
    void draw_faded();

    const WindowDef& def_;
    std::map<std::string, QWidget*, std::less<>> controls_;
    std::map<std::string, ModelTimer*, std::less<>> timers_;
    std::map<const QWidget*, std::string> multi_line_texts_;
    ScaledPicture background_;
    ScaledPicture shape_picture_;
    QRgb shape_key_ = 0;
    qreal shape_ratio_ = 0; // the ratio device_shape_ was cut for
    QRegion device_shape_;
    int opacity_ = 255;
};
