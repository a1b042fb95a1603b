#include "runtime/window.h"

#include <SDL.h>
#include <SDL_syswm.h>
#include <poll.h>
#if defined(__GLIBC__)
#include <malloc.h>
#endif

#include <cstdlib>
#include <cstring>
#include <ctime>
#include <deque>

#include "runtime/errors.h"
#include "runtime/renderer.h"

namespace rt {
namespace {

bool IsModifier(SDL_Keycode k) {
  switch (k) {
    case SDLK_LSHIFT:
    case SDLK_RSHIFT:
    case SDLK_LCTRL:
    case SDLK_RCTRL:
    case SDLK_LALT:
    case SDLK_RALT:
    case SDLK_LGUI:
    case SDLK_RGUI:
    case SDLK_CAPSLOCK:
    case SDLK_NUMLOCKCLEAR:
    case SDLK_SCROLLLOCK:
    case SDLK_MODE:
    case SDLK_APPLICATION:
      return true;
    default:
      return false;
  }
}

// The key code the program reads for a key press; -1 for keys that are no key to it.
int KeyCode(const SDL_Keysym& ks) {
  SDL_Keycode k = ks.sym;
  if (k >= SDLK_KP_1 && k <= SDLK_KP_9) return '1' + (k - SDLK_KP_1);
  switch (k) {
    case SDLK_KP_0:
      return '0';
    case SDLK_KP_MINUS:
      return '-';
    case SDLK_KP_PERIOD:
      return '.';
    case SDLK_KP_DIVIDE:
      return '/';
    case SDLK_KP_ENTER:
    case SDLK_RETURN:
    case SDLK_RETURN2:
      return 13;
    case SDLK_BACKSPACE:
      return 8;
    case SDLK_CLEAR:
    case SDLK_KP_CLEAR:
      return 12;
    default:
      break;
  }
  // Digits and signs by their position on the main row, whatever the layout says.
  switch (ks.scancode) {
    case SDL_SCANCODE_0:
      return '0';
    case SDL_SCANCODE_MINUS:
      return '-';
    case SDL_SCANCODE_PERIOD:
      return '.';
    case SDL_SCANCODE_SLASH:
      return '/';
    default:
      break;
  }
  if (ks.scancode >= SDL_SCANCODE_1 && ks.scancode <= SDL_SCANCODE_9) return '1' + (ks.scancode - SDL_SCANCODE_1);
  if (IsModifier(k)) return -1;
  if (k > 0 && k < 128) return static_cast<int>(k);
  return 0x1F;  // any other key: continues a pause, ignored in a number field
}

// The displays named in the environment, as a learner would look them up;
// empty when none is.
std::string NamedDisplays(bool x11, bool wayland) {
  const char* x = std::getenv("DISPLAY");
  const char* w = std::getenv("WAYLAND_DISPLAY");
  std::string named;
  if (wayland && w && *w) named = std::string("the Wayland display ") + w + " (WAYLAND_DISPLAY)";
  if (x11 && x && *x) named += std::string(named.empty() ? "" : " or ") + "the X display " + x + " (DISPLAY)";
  return named;
}

// The video driver named by SDL_VIDEODRIVER, or empty when SDL picks its own.
std::string AskedDriver() {
  const char* asked = std::getenv("SDL_VIDEODRIVER");
  return asked ? asked : "";
}

// Whether SDL_VIDEODRIVER's list (SDL tries each of a comma-separated list) names the driver.
bool Names(const std::string& drivers, const char* driver) {
  return SDL_strcasestr(drivers.c_str(), driver) != nullptr;
}

// Why no window opened. A driver asked for by SDL_VIDEODRIVER is the cause
// when it fails, whatever display is named; otherwise the display that could
// not be opened, or that none was named. `why` is SDL's side of it.
std::string NoWindowMessage(const std::string& why) {
  const std::string driver = AskedDriver();
  if (!driver.empty()) {
    std::string message =
        "cannot open a window: the video driver '" + driver + "' asked for by SDL_VIDEODRIVER could not be started";
    const std::string on = NamedDisplays(Names(driver, "x11"), Names(driver, "wayland"));
    if (!on.empty()) message += " on " + on;
    return message + " (" + why + ")";
  }
  const std::string named = NamedDisplays(true, true);
  if (named.empty()) return "cannot open a window: no display (set DISPLAY or WAYLAND_DISPLAY)";
  return "cannot open a window: " + named + " could not be opened (" + why + ")";
}

// Blocks from this size up (images, not glyphs or drawing records) are mapped on their own.
constexpr int kOwnMappingBytes = 1 << 20;

class WindowBackend : public Backend {
 public:
  bool Open(const std::string& title, std::string& error) {
#if defined(__GLIBC__)
    // Each resize frees the window-sized images and makes new ones. Once such a
    // block is freed, glibc by default serves blocks of its size from the heap,
    // whose freed pages stay with the process: after resizes it would hold
    // several window images more than it uses. A fixed threshold keeps large
    // blocks mapped on their own and hands them back to the system when freed.
    mallopt(M_MMAP_THRESHOLD, kOwnMappingBytes);
#endif
    SDL_SetHint(SDL_HINT_VIDEO_ALLOW_SCREENSAVER, "1");
    // The window surface is filled by our own renderer: no GPU renderer (and its
    // threads) behind it.
    SDL_SetHint(SDL_HINT_FRAMEBUFFER_ACCELERATION, "0");
    // With only an X display named, SDL need not probe for Wayland first (which
    // takes time and prints its own complaint when there is none).
    const char* x = std::getenv("DISPLAY");
    const char* wayland = std::getenv("WAYLAND_DISPLAY");
    if (x && *x && !(wayland && *wayland)) SDL_SetHint(SDL_HINT_VIDEODRIVER, "x11");
    if (SDL_Init(SDL_INIT_VIDEO) != 0) {
      error = NoWindowMessage(std::string("SDL: ") + SDL_GetError());
      return false;
    }
    // Only a real display will do: no silent off-screen or console fallback.
    const std::string driver = SDL_GetCurrentVideoDriver() ? SDL_GetCurrentVideoDriver() : "";
    if (driver == "offscreen" || driver == "dummy" || driver == "evdev" || driver == "KMSDRM") {
      // SDL falls back to one of these by itself when no display answers.
      if (AskedDriver().empty())
        error = NoWindowMessage("SDL started only the video driver '" + driver + "', which shows no window");
      else
        error = "cannot open a window: the video driver '" + driver + "' asked for by SDL_VIDEODRIVER shows no window";
      SDL_Quit();
      return false;
    }
    SDL_Rect usable{0, 0, kScreenWidth, kScreenHeight};
    if (SDL_GetDisplayUsableBounds(0, &usable) != 0 || usable.w < 200 || usable.h < 150) {
      SDL_DisplayMode mode;
      if (SDL_GetDesktopDisplayMode(0, &mode) == 0) usable = {0, 0, mode.w, mode.h};
    }
    // Created at the size of the usable screen, so it fills it even where no
    // window manager honours the maximise request.
    window_ = SDL_CreateWindow(title.c_str(), usable.x, usable.y, usable.w, usable.h,
                               SDL_WINDOW_RESIZABLE | SDL_WINDOW_MAXIMIZED | SDL_WINDOW_ALLOW_HIGHDPI);
    if (!window_) {
      error = std::string("cannot open a window: ") + SDL_GetError();
      SDL_Quit();
      return false;
    }
    SDL_SysWMinfo wm;
    SDL_VERSION(&wm.version);
    if (SDL_GetWindowWMInfo(window_, &wm) && wm.subsystem == SDL_SYSWM_X11) xDisplay_ = wm.info.x11.display;
    SDL_StopTextInput();
    SDL_MaximizeWindow(window_);
    // Kept from the first operation, whatever size the window starts at: any
    // later resize redraws the screen from them.
    renderer_.KeepOperations(true);
    try {
      FitToWindow();
    } catch (const DisplayFailure& e) {
      error = e.what();
      return false;
    }
    return true;
  }

  ~WindowBackend() override {
    if (window_) SDL_DestroyWindow(window_);
    SDL_Quit();
  }

  Renderer& Canvas() override { return renderer_; }

  std::optional<int> NextKey(int waitMs) override {
    Pump(0);
    if (keys_.empty()) {
      Present();
      Uint32 until = SDL_GetTicks() + static_cast<Uint32>(waitMs);
      while (keys_.empty()) {
        Uint32 now = SDL_GetTicks();
        if (static_cast<int32_t>(until - now) <= 0) break;
        Pump(static_cast<int>(until - now));
        Present();
      }
    }
    if (keys_.empty()) return std::nullopt;
    int k = keys_.front();
    keys_.pop_front();
    return k;
  }

  std::string ClockText() override {
    std::time_t now = std::time(nullptr);
    std::tm local{};
    localtime_r(&now, &local);
    char buf[16];
    std::strftime(buf, sizeof buf, "%H:%M:%S", &local);
    return buf;
  }

  void MaximizeWindow() override { SDL_MaximizeWindow(window_); }

  void FatalBox(const std::string& utf8Message) override {
    SDL_ShowSimpleMessageBox(SDL_MESSAGEBOX_ERROR, SDL_GetWindowTitle(window_), utf8Message.c_str(), window_);
  }

 private:
  // Handles events for up to `waitMs` (0: only those pending).
  void Pump(int waitMs) {
    SDL_Event e;
    bool got = SDL_PollEvent(&e);
    if (!got && waitMs > 0) got = WaitEvent(e, waitMs);
    while (got) {
      Handle(e);
      got = SDL_PollEvent(&e);
    }
  }

  // Waits up to `waitMs` for an event; called when SDL's queue is empty. On X,
  // SDL's own wait has each event that wakes it send a wake-up message to the
  // window over a second connection; the one sent for the key that ends the
  // program can reach the server after the window is gone, and the error it
  // earns makes Xlib end the process with status 1 when SDL closes that
  // connection. One thread needs no wake-up, so on X we wait on the connection
  // itself and nothing is sent to the window.
  bool WaitEvent(SDL_Event& e, int waitMs) {
    if (!xDisplay_) return SDL_WaitEventTimeout(&e, waitMs);
    // Events already read (the copy to the window waits for a reply, which reads
    // what came before it) would never wake the poll.
    if (XEventsQueued(xDisplay_, QueuedAfterReading) == 0) {
      pollfd p{ConnectionNumber(xDisplay_), POLLIN, 0};
      poll(&p, 1, waitMs);  // a signal ends it early, as SDL's wait does, so Ctrl+C still quits
    }
    return SDL_PollEvent(&e);
  }

  void Handle(const SDL_Event& e) {
    switch (e.type) {
      case SDL_QUIT:
        throw QuitProgram{};
      case SDL_WINDOWEVENT:
        if (e.window.event == SDL_WINDOWEVENT_CLOSE) throw QuitProgram{};
        if (e.window.event == SDL_WINDOWEVENT_SIZE_CHANGED || e.window.event == SDL_WINDOWEVENT_RESIZED) FitToWindow();
        if (e.window.event == SDL_WINDOWEVENT_EXPOSED) fullUpdate_ = true;
        break;
      case SDL_KEYDOWN: {
        int code = KeyCode(e.key.keysym);
        if (code >= 0) keys_.push_back(code);
        break;
      }
      default:
        break;
    }
  }

  void FitToWindow() {
    surface_ = SDL_GetWindowSurface(window_);
    // A window that cannot be drawn in would stay blank: better to end and say why.
    if (!surface_) {
      const std::string on = NamedDisplays(true, true);
      throw DisplayFailure("cannot draw in the window" + (on.empty() ? std::string() : " on " + on) +
                           " (SDL: " + SDL_GetError() + ")");
    }
    // The window can grow to its display: what the renderer folds stays sharp
    // up to that size. Set at every fit, so a window moved to another display
    // folds for that one.
    SDL_DisplayMode mode;
    const int display = SDL_GetWindowDisplayIndex(window_);
    if (display >= 0 && SDL_GetDesktopDisplayMode(display, &mode) == 0) renderer_.SetDisplaySize(mode.w, mode.h);
    if (surface_->w != renderer_.PixelWidth() || surface_->h != renderer_.PixelHeight())
      renderer_.Resize(surface_->w, surface_->h);
    fullUpdate_ = true;
  }

  // Copies what changed to the window.
  void Present() {
    if (!surface_) return;
    Renderer::PixelRect r = renderer_.TakeDirty();
    if (fullUpdate_) r = {0, 0, renderer_.PixelWidth(), renderer_.PixelHeight()};
    fullUpdate_ = false;
    if (r.w <= 0 || r.h <= 0) return;
    r.w = std::min(r.w, surface_->w - r.x);
    r.h = std::min(r.h, surface_->h - r.y);
    if (r.w <= 0 || r.h <= 0) return;
    cairo_surface_t* src = renderer_.Surface();
    cairo_surface_flush(src);
    const unsigned char* data = cairo_image_surface_get_data(src);
    int stride = cairo_image_surface_get_stride(src);
    SDL_Surface* view = SDL_CreateRGBSurfaceWithFormatFrom(const_cast<unsigned char*>(data) + r.y * stride + r.x * 4,
                                                           r.w, r.h, 32, stride, SDL_PIXELFORMAT_RGB888);
    SDL_Rect dst{r.x, r.y, r.w, r.h};
    SDL_BlitSurface(view, nullptr, surface_, &dst);
    SDL_FreeSurface(view);
    SDL_UpdateWindowSurfaceRects(window_, &dst, 1);
  }

  SDL_Window* window_ = nullptr;
  Display* xDisplay_ = nullptr;  // the window's X connection; null under Wayland
  SDL_Surface* surface_ = nullptr;
  Renderer renderer_;
  std::deque<int> keys_;
  bool fullUpdate_ = true;
};

}  // namespace

std::unique_ptr<Backend> OpenWindowBackend(const std::string& titleUtf8, std::string& error) {
  std::string fonts = MissingFontsMessage();
  if (!fonts.empty()) {
    error = fonts;
    return nullptr;
  }
  auto backend = std::make_unique<WindowBackend>();
  if (!backend->Open(titleUtf8, error)) return nullptr;
  return backend;
}

}  // namespace rt
