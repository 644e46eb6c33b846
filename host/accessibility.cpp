#include "accessibility.h"

#include <QAccessible>
#include <QAccessibleActionInterface>
#include <QAccessibleObject>
#include <QQmlContext>
#include <QQmlEngine>
#include <QQmlProperty>
#include <QQuickItem>
#include <QQuickWindow>

namespace drenvik {
namespace {

// A panel button: a Qt Quick Controls button whose clicks come through the
// document's own signal activated(), which its accessible Press emits too.
bool isPanelButton(QObject *object)
{
    return object && object->inherits("QQuickAbstractButton") &&
           object->metaObject()->indexOfSignal("activated()") >= 0;
}

class PanelButtonAccessible : public QAccessibleObject, public QAccessibleActionInterface
{
  public:
    explicit PanelButtonAccessible(QQuickItem *button) : QAccessibleObject(button) {}

    QQuickItem *button() const { return static_cast<QQuickItem *>(object()); }

    void *interface_cast(QAccessible::InterfaceType type) override
    {
        if (type == QAccessible::ActionInterface)
            return static_cast<QAccessibleActionInterface *>(this);
        return nullptr;
    }

    QWindow *window() const override { return button()->window(); }
    // The panel's buttons sit in plain layout items, which a screen reader
    // does not see: their parent is the window.
    QAccessibleInterface *parent() const override
    {
        return QAccessible::queryAccessibleInterface(button()->window());
    }
    QAccessibleInterface *child(int) const override { return nullptr; }
    int childCount() const override { return 0; }
    int indexOfChild(const QAccessibleInterface *) const override { return -1; }
    QAccessibleInterface *childAt(int, int) const override { return nullptr; }

    QAccessible::Role role() const override { return QAccessible::Button; }
    QString text(QAccessible::Text kind) const override
    {
        switch (kind) {
        case QAccessible::Name:
            return attached("Accessible.name");
        case QAccessible::Description:
            return attached("Accessible.description");
        default:
            return QString();
        }
    }
    void setText(QAccessible::Text, const QString &) override {}

    QAccessible::State state() const override
    {
        QAccessible::State state;
        QQuickItem *item = button();
        state.disabled = !item->isEnabled();
        state.focusable = item->activeFocusOnTab();
        state.focused = item->hasActiveFocus();
        state.invisible = !item->isVisible() || !item->window() || !item->window()->isVisible();
        return state;
    }

    QRect rect() const override
    {
        QQuickItem *item = button();
        if (!item->window())
            return QRect();
        const QRectF scene = item->mapRectToScene(QRectF(0, 0, item->width(), item->height()));
        return QRect(item->window()->mapToGlobal(scene.topLeft().toPoint()), scene.size().toSize());
    }

    QStringList actionNames() const override { return {pressAction()}; }
    void doAction(const QString &action) override
    {
        if (action == pressAction() && button()->isEnabled())
            QMetaObject::invokeMethod(button(), "activated");
    }
    QStringList keyBindingsForAction(const QString &) const override { return {}; }

  private:
    QString attached(const char *name) const
    {
        return QQmlProperty(object(), QString::fromLatin1(name), qmlContext(object()))
            .read()
            .toString();
    }
};

QAccessibleInterface *panelButtonFactory(const QString &, QObject *object)
{
    if (!isPanelButton(object))
        return nullptr;
    auto *button = static_cast<QQuickItem *>(object);
    // Tell a screen reader when the button comes to be pressable or not.
    QObject::connect(button, &QQuickItem::enabledChanged, button, [button] {
        QAccessible::State changed;
        changed.disabled = true;
        QAccessibleStateChangeEvent event(button, changed);
        QAccessible::updateAccessibility(&event);
    });
    return new PanelButtonAccessible(button);
}

} // namespace

void installPanelButtonAccessibility()
{
    // Factories installed last are asked first, and Qt Quick installs its own
    // with its first window: let it do so now, then come after it.
    {
        QQuickWindow first;
    }
    QAccessible::removeFactory(&panelButtonFactory);
    QAccessible::installFactory(&panelButtonFactory);
}

} // namespace drenvik
