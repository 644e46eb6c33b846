#include "accessibility.h"

#include <QAccessible>
#include <QAccessibleActionInterface>
#include <QAccessibleObject>
#include <QGuiApplication>
#include <QLoggingCategory>
#include <QQmlContext>
#include <QQmlEngine>
#include <QQmlProperty>
#include <QQuickItem>
#include <QQuickWindow>
#include <QScreen>

#if QT_VERSION < QT_VERSION_CHECK(6, 0, 0)
#include <QDBusConnection>
#include <QDBusMessage>
#include <QDBusVariant>
#include <QQmlComponent>
#endif

namespace drenvik {
namespace {

// Where a rectangle of a window (in the window's own coordinates, those Qt
// Quick lays its items out in) lies on the screen, in the screen's own
// pixels: what a screen reader, a magnifier or a click at an object's centre
// goes by. Under a scale factor (QT_SCALE_FACTOR, or the desktop's Xft.dpi)
// the toolkit's coordinates are device-independent pixels, a fraction of the
// screen's, which Qt's AT-SPI bridge hands on as they are. The screen's
// corner stays where it is; everything else scales from there.
QRect onScreen(const QWindow *window, const QRectF &inWindow)
{
    const qreal scale = window->devicePixelRatio();
    const QPointF corner =
        window->screen() ? QPointF(window->screen()->geometry().topLeft()) : QPointF();
    const QPointF origin = corner + (QPointF(window->mapToGlobal(QPoint(0, 0))) - corner) * scale;
    const QPointF topLeft = origin + inWindow.topLeft() * scale;
    const QPointF bottomRight = origin + inWindow.bottomRight() * scale;
    const QPoint first(qRound(topLeft.x()), qRound(topLeft.y()));
    return QRect(first, QPoint(qRound(bottomRight.x()), qRound(bottomRight.y())) - QPoint(1, 1));
}

// An item of the document whose accessible interface the program gives
// itself. It reads its name, description and focusability from the item's
// Accessible attached properties, as Qt Quick does, and tells whether the item
// is enabled, which Qt Quick 5.15 does not.
class ItemAccessible : public QAccessibleObject
{
  public:
    explicit ItemAccessible(QQuickItem *item) : QAccessibleObject(item) {}

    QQuickItem *item() const { return static_cast<QQuickItem *>(object()); }

    QWindow *window() const override { return item()->window(); }
    // The panel's controls sit in plain layout items, which a screen reader
    // does not see: their parent is the window.
    QAccessibleInterface *parent() const override
    {
        return QAccessible::queryAccessibleInterface(item()->window());
    }
    QAccessibleInterface *child(int) const override { return nullptr; }
    int childCount() const override { return 0; }
    int indexOfChild(const QAccessibleInterface *) const override { return -1; }
    QAccessibleInterface *childAt(int, int) const override { return nullptr; }

    QString text(QAccessible::Text kind) const override
    {
        switch (kind) {
        case QAccessible::Name:
            return attached("Accessible.name").toString();
        case QAccessible::Description:
            return attached("Accessible.description").toString();
        default:
            return QString();
        }
    }
    void setText(QAccessible::Text, const QString &) override {}

    QAccessible::State state() const override
    {
        QAccessible::State state;
        const QQuickItem *it = item();
        state.disabled = !it->isEnabled();
        state.focusable = attached("Accessible.focusable").toBool();
        state.focused = it->hasActiveFocus();
        state.invisible = !it->isVisible() || !it->window() || !it->window()->isVisible();
        return state;
    }

    QRect rect() const override
    {
        const QQuickItem *it = item();
        if (!it->window())
            return QRect();
        return onScreen(it->window(), it->mapRectToScene(QRectF(0, 0, it->width(), it->height())));
    }

  protected:
    QVariant attached(const char *name) const
    {
        return QQmlProperty(object(), QString::fromLatin1(name), qmlContext(object())).read();
    }
    // Calls a function the document declares on the item.
    void call(const char *function) const { QMetaObject::invokeMethod(object(), function); }
};

// The Accessible attached object the document's Accessible properties live
// in: a child of the item it describes, made as the item first sets one, and
// known by the Accessible type's properties and signals. An item without one
// takes no part in the accessibility tree.
QObject *accessibleAttached(const QObject *item)
{
    for (QObject *child : item->children()) {
        const QMetaObject *meta = child->metaObject();
        if (meta->indexOfProperty("role") >= 0 && meta->indexOfProperty("ignored") >= 0 &&
            meta->indexOfSignal("pressAction()") >= 0 && meta->indexOfSignal("toggleAction()") >= 0)
            return child;
    }
    return nullptr;
}

// The items of the document that a screen reader sees, in the tree Qt Quick
// gives them: under the nearest ancestor that is one, or the window. Their
// parents and children, names, roles, states and actions are as Qt Quick
// tells them; their extents are the pixels they cover, their own scale and
// the scene's taken in, where Qt Quick tells an item's unscaled size.
QList<QQuickItem *> accessibleChildren(const QQuickItem *item)
{
    QList<QQuickItem *> found;
    for (QQuickItem *child : item->childItems()) {
        if (accessibleAttached(child))
            found << child;
        else
            found << accessibleChildren(child);
    }
    return found;
}

class DocumentItemAccessible : public QAccessibleObject,
                               public QAccessibleActionInterface,
                               public QAccessibleTextInterface
{
  public:
    explicit DocumentItemAccessible(QQuickItem *item) : QAccessibleObject(item) {}

    QQuickItem *item() const { return static_cast<QQuickItem *>(object()); }
    QObject *attached() const { return accessibleAttached(object()); }

    void *interface_cast(QAccessible::InterfaceType type) override
    {
        if (type == QAccessible::ActionInterface)
            return static_cast<QAccessibleActionInterface *>(this);
        if (type == QAccessible::TextInterface && role() == QAccessible::StaticText)
            return static_cast<QAccessibleTextInterface *>(this);
        return QAccessibleObject::interface_cast(type);
    }

    QWindow *window() const override { return item()->window(); }
    QAccessibleInterface *parent() const override
    {
        QQuickWindow *window = item()->window();
        QQuickItem *top = window ? window->contentItem() : nullptr;
        QQuickItem *above = item()->parentItem();
        while (above && above != top && !accessibleAttached(above))
            above = above->parentItem();
        if (!above)
            return nullptr;
        return QAccessible::queryAccessibleInterface(above == top ? static_cast<QObject *>(window)
                                                                  : above);
    }
    QAccessibleInterface *child(int index) const override
    {
        const QList<QQuickItem *> children = accessibleChildren(item());
        return index >= 0 && index < children.size()
                   ? QAccessible::queryAccessibleInterface(children.at(index))
                   : nullptr;
    }
    int childCount() const override { return accessibleChildren(item()).size(); }
    int indexOfChild(const QAccessibleInterface *child) const override
    {
        return child
                   ? accessibleChildren(item()).indexOf(qobject_cast<QQuickItem *>(child->object()))
                   : -1;
    }
    QAccessibleInterface *childAt(int x, int y) const override
    {
        const QList<QQuickItem *> children = accessibleChildren(item());
        for (int i = children.size() - 1; i >= 0; --i) {
            QAccessibleInterface *child = QAccessible::queryAccessibleInterface(children.at(i));
            if (!child)
                continue;
            if (QAccessibleInterface *deeper = child->childAt(x, y))
                return deeper;
            if (!child->state().invisible && child->rect().contains(x, y))
                return child;
        }
        return nullptr;
    }

    // As the document gives it; a Qt Quick Controls button that gives none is
    // a button
    QAccessible::Role role() const override
    {
        QObject *a = attached();
        const auto told = a ? QAccessible::Role(a->property("role").toInt()) : QAccessible::NoRole;
        if (told == QAccessible::NoRole && object()->inherits("QQuickAbstractButton"))
            return QAccessible::Button;
        return told;
    }
    QString text(QAccessible::Text kind) const override
    {
        QObject *a = attached();
        const char *property = kind == QAccessible::Name          ? "name"
                               : kind == QAccessible::Description ? "description"
                                                                  : nullptr;
        if (!a || !property)
            return QString();
        const QVariant told = a->property(property);
        if (!told.isNull() || kind != QAccessible::Name)
            return told.toString();
        // Unnamed text is read as it stands
        return role() == QAccessible::StaticText ? object()->property("text").toString()
                                                 : QString();
    }
    void setText(QAccessible::Text, const QString &) override {}

    QAccessible::State state() const override
    {
        QAccessible::State state;
        const QQuickItem *it = item();
        if (QObject *a = attached()) {
            state.focusable = a->property("focusable").toBool();
            state.checkable = a->property("checkable").toBool();
            state.checked = a->property("checked").toBool();
            state.pressed = a->property("pressed").toBool();
            state.defaultButton = a->property("defaultButton").toBool();
        }
        state.focusable = state.focusable || it->activeFocusOnTab();
        state.focused = it->hasActiveFocus();
        state.invisible = !it->window() || !it->window()->isVisible() || !it->isVisible() ||
                          qFuzzyIsNull(it->opacity());
        return state;
    }

    // The pixels the item covers, in the screen's coordinates. An item of no
    // size of its own is told by its implicit size, or else its parent's, as
    // Qt Quick does.
    QRect rect() const override
    {
        const QQuickItem *it = item();
        if (!it->window() || !it->isVisible() || qFuzzyIsNull(it->opacity()))
            return QRect();
        QRectF own(0, 0, it->width(), it->height());
        const QQuickItem *measured = it;
        if (own.isEmpty())
            own.setSize(QSizeF(it->implicitWidth(), it->implicitHeight()));
        if (own.isEmpty() && it->parentItem()) {
            measured = it->parentItem();
            own.setSize(QSizeF(measured->width(), measured->height()));
        }
        return onScreen(it->window(), measured->mapRectToScene(own));
    }

    QStringList actionNames() const override
    {
        QStringList names;
        const QAccessible::Role r = role();
        if (r == QAccessible::Button || r == QAccessible::Link)
            names << pressAction();
        if (state().focusable)
            names << setFocusAction();
        // Beyond what its role implies, an item offers the actions the
        // document gives it as functions accessible<Action>Action()
        const QMetaObject *meta = object()->metaObject();
        for (const QString &action :
             {pressAction(), toggleAction(), increaseAction(), decreaseAction()}) {
            const QByteArray function = "accessible" + action.toLatin1() + "Action()";
            if (meta->indexOfMethod(function) >= 0 && !names.contains(action))
                names << action;
        }
        return names;
    }
    // The document's function accessible<Action>Action() on the item, or else
    // its handler in Accessible.on<Action> (a signal no handler takes is let
    // go)
    void doAction(const QString &action) override
    {
        if (action == setFocusAction()) {
            item()->forceActiveFocus();
            return;
        }
        const QByteArray function = "accessible" + action.toLatin1() + "Action";
        if (object()->metaObject()->indexOfMethod(function + "()") >= 0) {
            QMetaObject::invokeMethod(object(), function.constData());
            return;
        }
        const QByteArray signal =
            action.left(1).toLower().toLatin1() + action.mid(1).toLatin1() + "Action";
        QObject *a = attached();
        if (a && a->metaObject()->indexOfSignal(signal + "()") >= 0)
            QMetaObject::invokeMethod(a, signal.constData());
    }
    QStringList keyBindingsForAction(const QString &) const override { return {}; }

    // A static text as text, with no selection and no caret
    void selection(int, int *start, int *end) const override { *start = *end = 0; }
    int selectionCount() const override { return 0; }
    void addSelection(int, int) override {}
    void removeSelection(int) override {}
    void setSelection(int, int, int) override {}
    int cursorPosition() const override { return 0; }
    void setCursorPosition(int) override {}
    QString text(int start, int end) const override
    {
        return text(QAccessible::Name).mid(start, end - start);
    }
    int characterCount() const override { return text(QAccessible::Name).size(); }
    QRect characterRect(int) const override { return QRect(); }
    int offsetAtPoint(const QPoint &) const override { return -1; }
    void scrollToSubstring(int, int) override {}
    QString attributes(int, int *start, int *end) const override
    {
        *start = 0;
        *end = characterCount();
        return QString();
    }
};

// A panel button: a Qt Quick Controls button whose clicks come through the
// document's own signal activated(), which its accessible Press emits too.
bool isPanelButton(QObject *object)
{
    return object && object->inherits("QQuickAbstractButton") &&
           object->metaObject()->indexOfSignal("activated()") >= 0;
}

class PanelButtonAccessible : public ItemAccessible, public QAccessibleActionInterface
{
  public:
    using ItemAccessible::ItemAccessible;

    void *interface_cast(QAccessible::InterfaceType type) override
    {
        if (type == QAccessible::ActionInterface)
            return static_cast<QAccessibleActionInterface *>(this);
        return nullptr;
    }

    QAccessible::Role role() const override { return QAccessible::Button; }
    QStringList actionNames() const override { return {pressAction()}; }
    void doAction(const QString &action) override
    {
        if (action == pressAction() && item()->isEnabled())
            call("activated");
    }
    QStringList keyBindingsForAction(const QString &) const override { return {}; }
};

// A slider whose document gives its location in the unit the student knows
// (the cylinder location in centimetres, where the slider itself holds scene
// pixels) as the property accessibleValue, its name with the location as the
// window shows it, and the functions accessibleIncreaseAction() and
// accessibleDecreaseAction().
bool isSpokenSlider(QObject *object)
{
    return object && object->inherits("QQuickSlider") &&
           object->metaObject()->indexOfProperty("accessibleValue") >= 0;
}

// It offers a screen reader no value of its own: one that reads a value
// formats the number itself, in English digits and without the unit, and
// says it on the way to the slider and at every move, whatever the class's
// language. Its name carries the location instead, which a screen reader
// says as the name changes with each move.
class SliderAccessible : public ItemAccessible, public QAccessibleActionInterface
{
  public:
    using ItemAccessible::ItemAccessible;

    void *interface_cast(QAccessible::InterfaceType type) override
    {
        if (type == QAccessible::ActionInterface)
            return static_cast<QAccessibleActionInterface *>(this);
        return nullptr;
    }

    QAccessible::Role role() const override { return QAccessible::Slider; }

    QStringList actionNames() const override { return {increaseAction(), decreaseAction()}; }
    void doAction(const QString &action) override
    {
        if (action == increaseAction())
            call("accessibleIncreaseAction");
        else if (action == decreaseAction())
            call("accessibleDecreaseAction");
    }
    QStringList keyBindingsForAction(const QString &) const override { return {}; }
};

// A window of the document, as Qt Quick tells it (its title for its name, the
// document's accessible items as its children, the one with the keyboard as
// its focus), with its extents in the screen's pixels.
class WindowAccessible : public QAccessibleObject
{
  public:
    explicit WindowAccessible(QQuickWindow *window) : QAccessibleObject(window) {}

    QQuickWindow *window() const override { return static_cast<QQuickWindow *>(object()); }
    QList<QQuickItem *> children() const
    {
        QQuickItem *content = window()->contentItem();
        return content ? accessibleChildren(content) : QList<QQuickItem *>();
    }

    QAccessibleInterface *parent() const override
    {
        return QAccessible::queryAccessibleInterface(QCoreApplication::instance());
    }
    QAccessibleInterface *child(int index) const override
    {
        const QList<QQuickItem *> all = children();
        return index >= 0 && index < all.size()
                   ? QAccessible::queryAccessibleInterface(all.at(index))
                   : nullptr;
    }
    int childCount() const override { return children().size(); }
    int indexOfChild(const QAccessibleInterface *child) const override
    {
        return child ? children().indexOf(qobject_cast<QQuickItem *>(child->object())) : -1;
    }
    QAccessibleInterface *focusChild() const override
    {
        QObject *focused = window()->focusObject();
        QAccessibleInterface *accessible =
            focused ? QAccessible::queryAccessibleInterface(focused) : nullptr;
        if (!accessible || accessible == this || !accessible->focusChild())
            return accessible;
        return accessible->focusChild();
    }
    QAccessibleInterface *childAt(int x, int y) const override
    {
        const QList<QQuickItem *> all = children();
        for (int i = all.size() - 1; i >= 0; --i) {
            QAccessibleInterface *child = QAccessible::queryAccessibleInterface(all.at(i));
            if (!child || child->state().invisible)
                continue;
            if (QAccessibleInterface *deeper = child->childAt(x, y))
                return deeper;
            if (child->rect().contains(x, y))
                return child;
        }
        return nullptr;
    }

    QAccessible::Role role() const override { return QAccessible::Window; }
    QAccessible::State state() const override
    {
        QAccessible::State state;
        state.active = window() == QGuiApplication::focusWindow();
        state.invisible = !window()->isVisible();
        return state;
    }
    QRect rect() const override
    {
        return onScreen(window(), QRectF(0, 0, window()->width(), window()->height()));
    }
    QString text(QAccessible::Text) const override { return window()->title(); }
    void setText(QAccessible::Text, const QString &) override {}
};

QAccessibleInterface *documentItemFactory(const QString &, QObject *object)
{
    if (auto *window = qobject_cast<QQuickWindow *>(object))
        return new WindowAccessible(window);
    // A field the user types in is Qt Quick's to tell: its text, the caret
    // and what is typed, which a screen reader reads back
    if (object->inherits("QQuickTextInput"))
        return nullptr;
    QAccessibleInterface *accessible = nullptr;
    if (isPanelButton(object))
        accessible = new PanelButtonAccessible(static_cast<QQuickItem *>(object));
    else if (isSpokenSlider(object))
        accessible = new SliderAccessible(static_cast<QQuickItem *>(object));
    else if (qobject_cast<QQuickItem *>(object) && accessibleAttached(object))
        return new DocumentItemAccessible(static_cast<QQuickItem *>(object));
    else
        return nullptr;
    // Tell a screen reader when the control comes to be usable or not.
    auto *item = static_cast<QQuickItem *>(object);
    QObject::connect(item, &QQuickItem::enabledChanged, item, [item] {
        QAccessible::State changed;
        changed.disabled = true;
        QAccessibleStateChangeEvent event(item, changed);
        QAccessible::updateAccessibility(&event);
    });
    return accessible;
}

#if QT_VERSION < QT_VERSION_CHECK(6, 0, 0)
// Qt 5.15's AT-SPI bridge sends a change of name or description with the
// object as the event's data, not the new text that AT-SPI defines there: a
// screen reader fails on it for the focused object and keeps the old text.
// It also sends a change of value of an object that offers no value (the
// slider, whose name tells its location), on which a screen reader asks for
// the value and fails. Every accessibility event of the program passes here:
// a name or a description goes out with its text on the bridge's own
// connection to the accessibility bus (Qt 5.15 names it "a11y") at the path
// the bridge gives the object, and every event goes on to the handler this
// one replaced, or else, but for those two and a value of no value
// interface, to the bridge.
class Qt5BridgeEvents
{
  public:
    static void install()
    {
        const QAccessible::UpdateHandler previous = QAccessible::installUpdateHandler(&send);
        if (previous != &send)
            replaced() = previous;
    }

  private:
    // An update handler is a plain function: the one it passes events on to
    // is kept here.
    static QAccessible::UpdateHandler &replaced()
    {
        static QAccessible::UpdateHandler handler = nullptr;
        return handler;
    }

    static void send(QAccessibleEvent *event)
    {
        QAccessibleInterface *accessible = event->accessibleInterface();
        bool forBridge = true;
        switch (event->type()) {
        case QAccessible::ValueChanged:
            forBridge = accessible && accessible->valueInterface();
            break;
        case QAccessible::NameChanged:
            sendText(accessible, QAccessible::Name, QStringLiteral("accessible-name"));
            forBridge = false;
            break;
        case QAccessible::DescriptionChanged:
            sendText(accessible, QAccessible::Description,
                     QStringLiteral("accessible-description"));
            forBridge = false;
            break;
        default:
            break;
        }
        if (QAccessible::UpdateHandler next = replaced()) {
            next(event);
        } else if (forBridge) {
            QAccessible::installUpdateHandler(nullptr);
            QAccessible::updateAccessibility(event);
            QAccessible::installUpdateHandler(&send);
        }
    }

    static void sendText(QAccessibleInterface *accessible, QAccessible::Text kind,
                         const QString &property)
    {
        QDBusConnection bus(QStringLiteral("a11y"));
        if (!accessible || !accessible->isValid() || !QAccessible::isActive() || !bus.isConnected())
            return;
        const QString path = accessible->role() == QAccessible::Application
                                 ? QStringLiteral("/org/a11y/atspi/accessible/root")
                                 : QStringLiteral("/org/a11y/atspi/accessible/%1")
                                       .arg(QAccessible::uniqueId(accessible));
        QDBusMessage signal = QDBusMessage::createSignal(
            path, QStringLiteral("org.a11y.atspi.Event.Object"), QStringLiteral("PropertyChange"));
        signal << property << 0 << 0 << QVariant::fromValue(QDBusVariant(accessible->text(kind)))
               << QVariantMap();
        bus.send(signal);
    }
};
#endif

// The bridge asks a screen reader about every key press before the program
// sees it, and when the screen reader is slow to answer (busy speaking, on a
// loaded machine), says so on the program's output and delivers the key all
// the same, and says so again when the late answer comes: nothing the
// student's terminal should show. Every other message goes on as before.
// A message handler is a plain function: the handler it passes messages on
// to is kept here.
QtMessageHandler &nextMessageHandler()
{
    static QtMessageHandler next = nullptr;
    return next;
}

void quietKeyTimeouts(QtMsgType type, const QMessageLogContext &context, const QString &message)
{
    if (type == QtWarningMsg &&
        (message.startsWith(QLatin1String("QSpiApplication::keyEventError")) ||
         message.startsWith(QLatin1String("QSpiApplication::notifyKeyboardListenerCallback with "
                                          "no queued key"))))
        return;
    nextMessageHandler()(type, context, message);
}

} // namespace

void askProgramFirst([[maybe_unused]] QQmlEngine &engine)
{
#if QT_VERSION < QT_VERSION_CHECK(6, 0, 0)
    // Factories installed last are asked first, and Qt Quick 5 installs its
    // own as its QML module is first imported: import it now, then come after
    // it. Qt Quick 6 has its own in place before the program installs its.
    QQmlComponent quick(&engine);
    quick.setData("import QtQuick 2.12\nItem {}\n", QUrl());
    QAccessible::removeFactory(&documentItemFactory);
    QAccessible::installFactory(&documentItemFactory);
#endif
}

void installAccessibility()
{
    QAccessible::removeFactory(&documentItemFactory);
    QAccessible::installFactory(&documentItemFactory);
#if QT_VERSION < QT_VERSION_CHECK(6, 0, 0)
    Qt5BridgeEvents::install();
#endif
    // A screen reader that still holds an object the program no longer has
    // (or never had) makes the bridge complain on the program's output; the
    // student's terminal is not the place for it.
    QLoggingCategory::setFilterRules(QStringLiteral("qt.accessibility.atspi.warning=false"));
    const QtMessageHandler previous = qInstallMessageHandler(&quietKeyTimeouts);
    if (previous != &quietKeyTimeouts)
        nextMessageHandler() = previous;
}

} // namespace drenvik
