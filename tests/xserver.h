#pragma once

#include <QByteArray>
#include <QList>
#include <QProcess>
#include <QRect>
#include <QSize>
#include <QTest>
#include <QVector>
#include <cstdlib>
#include <cstring>
#include <xcb/xcb.h>

// A small client of the X server, to see the program's windows from outside.
class XServer
{
  public:
    // The display of the environment, or the one named (":3").
    explicit XServer(const char *display = nullptr) : m_connection(xcb_connect(display, nullptr)) {}
    ~XServer() { xcb_disconnect(m_connection); }

    // The top-level window with this title that belongs to the process.
    xcb_window_t findWindow(qint64 pid, const QByteArray &title)
    {
        const xcb_window_t root = xcb_setup_roots_iterator(xcb_get_setup(m_connection)).data->root;
        auto *tree =
            xcb_query_tree_reply(m_connection, xcb_query_tree(m_connection, root), nullptr);
        if (!tree)
            return 0;
        xcb_window_t found = 0;
        const xcb_window_t *children = xcb_query_tree_children(tree);
        for (int i = 0; i < xcb_query_tree_children_length(tree) && !found; ++i) {
            const QByteArray pids = property(children[i], atom("_NET_WM_PID"), XCB_ATOM_CARDINAL);
            if (pids.size() == 4 && *reinterpret_cast<const quint32 *>(pids.constData()) == pid &&
                this->title(children[i]) == title)
                found = children[i];
        }
        free(tree);
        return found;
    }

    // Whether the window is mapped and all its ancestors are: the toolkit
    // sets every property of a new window, its icon included, before it maps it.
    bool isViewable(xcb_window_t window)
    {
        auto *reply = xcb_get_window_attributes_reply(
            m_connection, xcb_get_window_attributes(m_connection, window), nullptr);
        const bool viewable = reply && reply->map_state == XCB_MAP_STATE_VIEWABLE;
        free(reply);
        return viewable;
    }

    // Waits up to the deadline until the process has a viewable top-level
    // window of this title; 0 if it never came.
    xcb_window_t waitForWindow(qint64 pid, const QByteArray &title, int deadlineMs)
    {
        xcb_window_t window = 0;
        const bool viewable = QTest::qWaitFor(
            [&] {
                window = findWindow(pid, title);
                return window && isViewable(window);
            },
            deadlineMs);
        return viewable ? window : 0;
    }

    // The window's size in the screen's own pixels.
    QSize size(xcb_window_t window)
    {
        auto *reply =
            xcb_get_geometry_reply(m_connection, xcb_get_geometry(m_connection, window), nullptr);
        const QSize result = reply ? QSize(reply->width, reply->height) : QSize();
        free(reply);
        return result;
    }

    // The pixel sizes of the icons the window carries, from _NET_WM_ICON.
    QList<QSize> iconSizes(xcb_window_t window)
    {
        const QByteArray data = property(window, atom("_NET_WM_ICON"), XCB_ATOM_CARDINAL);
        const auto *words = reinterpret_cast<const quint32 *>(data.constData());
        const int count = data.size() / 4;
        QList<QSize> sizes;
        for (int at = 0; at + 2 <= count;) {
            const QSize size(words[at], words[at + 1]);
            sizes << size;
            at += 2 + size.width() * size.height();
        }
        return sizes;
    }

    // The colour of one pixel of the window as the X server holds it, as 0xRRGGBB.
    quint32 pixel(xcb_window_t window, int x, int y)
    {
        auto *reply = xcb_get_image_reply(
            m_connection,
            xcb_get_image(m_connection, XCB_IMAGE_FORMAT_Z_PIXMAP, window, x, y, 1, 1, ~0u),
            nullptr);
        quint32 value = 0;
        if (reply && xcb_get_image_data_length(reply) >= 4)
            std::memcpy(&value, xcb_get_image_data(reply), 4);
        free(reply);
        return value & 0xffffff;
    }

    // The colours of a rectangle of the window, row by row, as 0xRRGGBB:
    // one request for all of them. Empty where the window does not hold it.
    QVector<quint32> pixels(xcb_window_t window, const QRect &area)
    {
        auto *reply =
            xcb_get_image_reply(m_connection,
                                xcb_get_image(m_connection, XCB_IMAGE_FORMAT_Z_PIXMAP, window,
                                              area.x(), area.y(), area.width(), area.height(), ~0u),
                                nullptr);
        QVector<quint32> values;
        const int count = area.width() * area.height();
        if (reply && xcb_get_image_data_length(reply) >= 4 * count) {
            values.resize(count);
            std::memcpy(values.data(), xcb_get_image_data(reply), 4 * count);
            for (quint32 &value : values)
                value &= 0xffffff;
        }
        free(reply);
        return values;
    }

    // The screen's size in its own pixels.
    QSize screenSize()
    {
        const xcb_screen_t *screen = xcb_setup_roots_iterator(xcb_get_setup(m_connection)).data;
        return QSize(screen->width_in_pixels, screen->height_in_pixels);
    }

    // Moves a top-level window, as a window manager would, with none running.
    void move(xcb_window_t window, int x, int y)
    {
        const uint32_t place[] = {uint32_t(x), uint32_t(y)};
        xcb_configure_window(m_connection, window, XCB_CONFIG_WINDOW_X | XCB_CONFIG_WINDOW_Y,
                             place);
        xcb_flush(m_connection);
    }

    // The window's title, as WM_NAME holds it.
    QByteArray title(xcb_window_t window)
    {
        return property(window, XCB_ATOM_WM_NAME, XCB_GET_PROPERTY_TYPE_ANY);
    }

    // What the close button of a window manager sends.
    void requestClose(xcb_window_t window)
    {
        xcb_client_message_event_t event = {};
        event.response_type = XCB_CLIENT_MESSAGE;
        event.format = 32;
        event.window = window;
        event.type = atom("WM_PROTOCOLS");
        event.data.data32[0] = atom("WM_DELETE_WINDOW");
        event.data.data32[1] = XCB_CURRENT_TIME;
        xcb_send_event(m_connection, false, window, XCB_EVENT_MASK_NO_EVENT,
                       reinterpret_cast<const char *>(&event));
        xcb_flush(m_connection);
    }

  private:
    xcb_atom_t atom(const char *name)
    {
        auto *reply = xcb_intern_atom_reply(
            m_connection, xcb_intern_atom(m_connection, false, strlen(name), name), nullptr);
        const xcb_atom_t result = reply ? reply->atom : XCB_ATOM_NONE;
        free(reply);
        return result;
    }

    QByteArray property(xcb_window_t window, xcb_atom_t name, xcb_atom_t type)
    {
        auto *reply = xcb_get_property_reply(
            m_connection, xcb_get_property(m_connection, false, window, name, type, 0, 1 << 20),
            nullptr);
        QByteArray value;
        if (reply)
            value = QByteArray(static_cast<const char *>(xcb_get_property_value(reply)),
                               xcb_get_property_value_length(reply));
        free(reply);
        return value;
    }

    xcb_connection_t *m_connection;
};

// An X server of its own, with a screen of the given size and the desktop's
// text scale set as a desktop sets it (the Xft.dpi resource). It keeps its
// resources when its last client leaves.
class PrivateXServer
{
  public:
    PrivateXServer(QSize screen, int dpi)
    {
        m_server.start(QStringLiteral("Xvfb"),
                       {QStringLiteral("-displayfd"), QStringLiteral("1"),
                        QStringLiteral("-screen"), QStringLiteral("0"),
                        QStringLiteral("%1x%2x24").arg(screen.width()).arg(screen.height()),
                        QStringLiteral("-noreset"), QStringLiteral("-nolisten"),
                        QStringLiteral("tcp")});
        if (!m_server.waitForStarted(30000))
            return;
        QByteArray number;
        while (!number.endsWith('\n') && m_server.waitForReadyRead(30000))
            number += m_server.readAllStandardOutput();
        if (number.trimmed().isEmpty())
            return;
        m_display = ':' + number.trimmed();
        QProcess xrdb;
        QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
        environment.insert(QStringLiteral("DISPLAY"), QString::fromLatin1(m_display));
        xrdb.setProcessEnvironment(environment);
        xrdb.start(QStringLiteral("xrdb"), {QStringLiteral("-merge")});
        xrdb.write(QStringLiteral("Xft.dpi: %1\n").arg(dpi).toLatin1());
        xrdb.closeWriteChannel();
        m_ready = xrdb.waitForFinished(30000) && xrdb.exitCode() == 0;
    }
    ~PrivateXServer()
    {
        m_server.terminate();
        m_server.waitForFinished(30000);
    }
    bool ready() const { return m_ready; }
    QByteArray display() const { return m_display; }

  private:
    QProcess m_server;
    QByteArray m_display;
    bool m_ready = false;
};
