#pragma once

#include <QPushButton>

// A push button whose mnemonic (Alt+letter) clicks at once, as a key press on it would.
class ModelButton : public QPushButton {
    Q_OBJECT
  public:
    using QPushButton::QPushButton;

  protected:
    bool event(QEvent* event) override;
};
