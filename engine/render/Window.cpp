#include "engine/render/Window.h"

#include <SDL.h>
#include <SDL_opengl.h>
#include <imgui.h>
#include <imgui_impl_opengl2.h>
#include <imgui_impl_sdl.h>

#include <dlfcn.h>
#include <link.h>

#include <cstdlib>
#include <cstring>
#include <set>

#include "engine/media/Screen.h"
#include "engine/render/InputBridge.h"
#include "engine/render/UiRenderer.h"
#include "engine/render/WorldRenderer.h"
#include "engine/ui/Font.h"

namespace engine::render {
namespace {

// Texts are drawn with the font the layout measures with (ImGui scales it by the same pixel height),
// else ImGui's own.
constexpr float kFontBaseSize = 32.f;

// SDL's video stays up once started: shutting it down unloads the X libraries it opened, and what they
// keep for the process can then no longer be told apart from our own leaks. It goes down only before
// its X server does (a test's private server).
bool videoUp = false;

// SDL and Mesa unload the X, GL and driver libraries again when the video or the last context goes.
// Pinning every library loaded by then keeps their globals in place for the leak checker at exit, so it
// still reaches the driver's own process-long allocations through them and does not count them as ours.
void PinLoadedLibraries() {
  dl_iterate_phdr(
      [](dl_phdr_info* info, size_t, void*) {
        if (info->dlpi_name && *info->dlpi_name) dlopen(info->dlpi_name, RTLD_NOW | RTLD_NOLOAD | RTLD_NODELETE);
        return 0;
      },
      nullptr);
}

bool StartVideo(std::string* why) {
  if (videoUp) return true;
  if (SDL_InitSubSystem(SDL_INIT_VIDEO) != 0) {
    *why = SDL_GetError();
    return false;
  }
  videoUp = true;
  // SDL keeps per-thread data (its error text) that only SDL_TLSCleanup frees. The tests' leak checker does not
  // scan thread-local storage, so the main thread's share is freed at exit.
  static const bool cleanupAtExit = std::atexit([] { SDL_TLSCleanup(); }) == 0;
  (void)cleanupAtExit;
  return true;
}

}  // namespace

void StopVideo() {
  if (videoUp) SDL_QuitSubSystem(SDL_INIT_VIDEO);
  videoUp = false;
}

bool DisplayAvailable(std::string* why) {
  const char* display = std::getenv("DISPLAY");
  if (!display || !*display) {
    *why = "DISPLAY is not set";
    return false;
  }
  std::string reason;
  if (!StartVideo(&reason)) {
    *why = std::string("no video on ") + display + ": " + reason;
    return false;
  }
  return true;
}

struct Window::Impl {
  SDL_Window* window = nullptr;
  SDL_GLContext gl = nullptr;
  ImGuiContext* imgui = nullptr;
  ImFont* font = nullptr;
  int w = 0, h = 0;
  InputBridge input;
};

Window::Window() : impl_(std::make_unique<Impl>()) {}
Window::~Window() { Close(); }

bool Window::Open(const std::string& title, int width, int height, bool vsync, std::string* why) {
  Close();
  Impl& m = *impl_;
  std::string reason;
  if (!StartVideo(&reason)) {
    *why = "cannot start video: " + reason;
    return false;
  }
  SDL_GL_SetAttribute(SDL_GL_CONTEXT_MAJOR_VERSION, 2);
  SDL_GL_SetAttribute(SDL_GL_CONTEXT_MINOR_VERSION, 1);
  SDL_GL_SetAttribute(SDL_GL_DOUBLEBUFFER, 1);
  SDL_GL_SetAttribute(SDL_GL_DEPTH_SIZE, 24);
  m.window = SDL_CreateWindow(title.c_str(), SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED, width, height,
                              SDL_WINDOW_OPENGL | SDL_WINDOW_RESIZABLE | SDL_WINDOW_SHOWN);
  if (!m.window) {
    *why = std::string("cannot open a window: ") + SDL_GetError();
    Close();
    return false;
  }
  m.gl = SDL_GL_CreateContext(m.window);
  if (!m.gl) {
    *why = std::string("cannot create an OpenGL context: ") + SDL_GetError();
    Close();
    return false;
  }
  SDL_GL_MakeCurrent(m.window, m.gl);
  PinLoadedLibraries();
  SDL_GL_SetSwapInterval(vsync ? 1 : 0);
  SDL_GL_GetDrawableSize(m.window, &m.w, &m.h);

  IMGUI_CHECKVERSION();
  m.imgui = ImGui::CreateContext();
  ImGuiIO& io = ImGui::GetIO();
  io.IniFilename = nullptr;  // nothing of ImGui's own is saved
  io.LogFilename = nullptr;
  // Latin and Cyrillic: the game's texts come in English, Russian and Ukrainian.
  if (const std::string& f = font::File(); !f.empty()) {
    m.font = io.Fonts->AddFontFromFileTTF(f.c_str(), kFontBaseSize, nullptr, io.Fonts->GetGlyphRangesCyrillic());
  }
  if (!m.font) m.font = io.Fonts->AddFontDefault();
  ImGui_ImplSDL2_InitForOpenGL(m.window, m.gl);
  ImGui_ImplOpenGL2_Init();
  Screen::SetSize(m.w, m.h);
  return true;
}

void Window::Close() {
  Impl& m = *impl_;
  if (m.imgui) {
    ImGui_ImplOpenGL2_Shutdown();
    ImGui_ImplSDL2_Shutdown();
    ImGui::DestroyContext(m.imgui);
    m.imgui = nullptr;
    m.font = nullptr;
  }
  if (m.gl) SDL_GL_DeleteContext(m.gl);
  m.gl = nullptr;
  if (m.window) SDL_DestroyWindow(m.window);
  m.window = nullptr;
}

bool Window::isOpen() const { return impl_->window != nullptr; }
int Window::width() const { return impl_->w; }
int Window::height() const { return impl_->h; }

bool Window::PumpEvents() {
  Impl& m = *impl_;
  bool open = true;
  SDL_Event e;
  // The scene's pointer routing and game code read input once per frame, so a frame takes at most one
  // press or release of the mouse (its position exact) and one change of each key; the rest waits for
  // the next frame instead of cancelling out unseen.
  std::set<SDL_Keycode> keysChanged;
  SDL_PumpEvents();
  m.input.BeginFrame();
  while (SDL_PeepEvents(&e, 1, SDL_PEEKEVENT, SDL_FIRSTEVENT, SDL_LASTEVENT) == 1) {
    bool isKey = e.type == SDL_KEYDOWN || e.type == SDL_KEYUP;
    if (isKey && !e.key.repeat && !keysChanged.insert(e.key.keysym.sym).second) break;
    SDL_PeepEvents(&e, 1, SDL_GETEVENT, SDL_FIRSTEVENT, SDL_LASTEVENT);
    if (e.type == SDL_QUIT) open = false;
    if (e.type == SDL_WINDOWEVENT && e.window.event == SDL_WINDOWEVENT_CLOSE) open = false;
    if (e.type == SDL_WINDOWEVENT && e.window.event == SDL_WINDOWEVENT_SIZE_CHANGED) {
      SDL_GL_GetDrawableSize(m.window, &m.w, &m.h);
      Screen::SetSize(m.w, m.h);
    }
    m.input.Handle(e, m.h);
    if (e.type == SDL_MOUSEBUTTONDOWN || e.type == SDL_MOUSEBUTTONUP) break;
  }
  return open;
}

void Window::Draw() { Draw(CollectUi(impl_->w, impl_->h)); }

void Window::Draw(const std::vector<UiShape>& shapes) {
  Impl& m = *impl_;
  DrawWorld(m.w, m.h);
  ImGui_ImplOpenGL2_NewFrame();
  ImGui_ImplSDL2_NewFrame();
  ImGui::NewFrame();
  DrawUi(ImGui::GetBackgroundDrawList(), m.font, shapes);
  ImGui::Render();
  ImGui_ImplOpenGL2_RenderDrawData(ImGui::GetDrawData());
}

Pixels Window::ReadPixels() const {
  const Impl& m = *impl_;
  Pixels p;
  p.width = m.w;
  p.height = m.h;
  p.rgba.resize(static_cast<size_t>(m.w) * m.h * 4);
  std::vector<std::uint8_t> rows(p.rgba.size());
  glPixelStorei(GL_PACK_ALIGNMENT, 1);
  glReadBuffer(GL_BACK);
  glReadPixels(0, 0, m.w, m.h, GL_RGBA, GL_UNSIGNED_BYTE, rows.data());
  // OpenGL reads bottom row first; files start at the top.
  const size_t stride = static_cast<size_t>(m.w) * 4;
  for (int y = 0; y < m.h; ++y) {
    std::copy_n(&rows[static_cast<size_t>(m.h - 1 - y) * stride], stride, &p.rgba[static_cast<size_t>(y) * stride]);
  }
  for (size_t i = 3; i < p.rgba.size(); i += 4) p.rgba[i] = 255;  // the window is opaque
  return p;
}

void Window::Present() {
  if (impl_->window) SDL_GL_SwapWindow(impl_->window);
}

}  // namespace engine::render

// SDL's desktop-bus helper and Mesa's driver keep allocations for the process; leak checks under the
// sanitizer skip them.
extern "C" const char* __lsan_default_suppressions() { return "leak:libdbus-1.so\nleak:/dri/\n"; }
extern "C" const char* __lsan_default_options() { return "print_suppressions=0"; }
