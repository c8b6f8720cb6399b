#include "ui/window_accessibility.h"

#include "ui/decoration.h"
#include "ui/model_window.h"

#include <QAccessibleWidget>

namespace {

class WindowAccessible : public QAccessibleWidget {
  public:
    explicit WindowAccessible(QWidget* window) : QAccessibleWidget(window, QAccessible::Window) {}

    int childCount() const override { return static_cast<int>(announced_children().size()); }

    QAccessibleInterface* child(int index) const override {
        const QList<QWidget*> children = announced_children();
        if (index < 0 || index >= children.size())
            return nullptr;
        return QAccessible::queryAccessibleInterface(children.at(index));
    }

    int indexOfChild(const QAccessibleInterface* child) const override {
        if (!child)
            return -1;
        return static_cast<int>(announced_children().indexOf(child->object()));
    }

  private:
    QList<QWidget*> announced_children() const {
        QList<QWidget*> result;
        for (QObject* object : widget()->children()) {
            auto* child = qobject_cast<QWidget*>(object);
            if (child && !child->isWindow() && !hidden_from_assistive_technology(child))
                result.append(child);
        }
        return result;
    }
};

QAccessibleInterface* window_factory(const QString& class_name, QObject* object) {
    if (class_name == QLatin1String(ModelWindow::staticMetaObject.className()) && object &&
        object->isWidgetType())
        return new WindowAccessible(static_cast<QWidget*>(object));
    return nullptr;
}

} // namespace

void install_window_accessibility() {
    static bool installed = false;
    if (installed)
        return;
    installed = true;
    QAccessible::installFactory(window_factory);
}
