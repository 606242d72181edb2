// SPDX-License-Identifier: GPL-3.0-or-later
// A client buffer integration for Qt's Wayland platform that draws in shared
// memory only, as Qt does on X11. Qt's own (wayland-egl) loads an OpenGL driver
// (Mesa's, with LLVM) that nothing here draws with; with no integration at all
// Qt leaves the windows without their decorations. This one offers nothing but
// the decorations: no window and no context for OpenGL, which the program
// never asks for.
#include <QtWaylandClient/private/qwaylandclientbufferintegration_p.h>
#include <QtWaylandClient/private/qwaylandclientbufferintegrationplugin_p.h>

namespace {

class SharedMemoryIntegration : public QtWaylandClient::QWaylandClientBufferIntegration {
public:
    void initialize(QtWaylandClient::QWaylandDisplay*) override {}
    [[nodiscard]] bool supportsWindowDecoration() const override { return true; }
    QtWaylandClient::QWaylandWindow* createEglWindow(QWindow*) override { return nullptr; }
    QPlatformOpenGLContext* createPlatformOpenGLContext(const QSurfaceFormat&, QPlatformOpenGLContext*) const override
    {
        return nullptr;
    }
};

}  // namespace

class SharedMemoryPlugin : public QtWaylandClient::QWaylandClientBufferIntegrationPlugin {
    Q_OBJECT
    Q_PLUGIN_METADATA(IID QWaylandClientBufferIntegrationFactoryInterface_iid FILE "shared_memory_plugin.json")

public:
    QtWaylandClient::QWaylandClientBufferIntegration* create(const QString&, const QStringList&) override
    {
        return new SharedMemoryIntegration;
    }
};

#include "shared_memory_plugin.moc"
