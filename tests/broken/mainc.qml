import QtQuick 2.12
import QtQuick.Window 2.2

// A document whose root object cannot be created: the type does not exist.
Window {
    visible: true
    NoSuchItem {}
}
