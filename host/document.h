#pragma once

// The user interface document, as the host and the tests load it.
inline constexpr char kDocumentUrl[] = "qrc:/mainc.qml";
