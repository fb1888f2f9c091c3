// The window back end: a resizable SDL2 window that shows the 640x350 (or 640x200) picture
// scaled into a 4:3 frame, and turns key presses into PC keys and mouse motion into screen
// coordinates.
#include <SDL.h>
#include <SDL_syswm.h>
#include <X11/Xlib.h>

#include <algorithm>
#include <cstdlib>
#include <stdexcept>
#include <vector>

#include "common/platform/display.hpp"
#include "common/platform/keyboard.hpp"
#include "common/platform/mouse.hpp"
#include "common/platform/screen.hpp"

namespace zorv::platform {

namespace {

// The PC code page 437 code of a Unicode character typed, 0 when it has none.
int cp437_of(std::uint32_t u) {
  if (u >= 32 && u < 127) return static_cast<int>(u);
  // Position plus 128 is the code: 0xE9 stands at index 2 and gives 130. The first 48 entries are
  // filled and the rest are 0, which is why the search stops at 48.
  static constexpr std::uint16_t kHigh[128] = {
      0xC7, 0xFC, 0xE9, 0xE2, 0xE4, 0xE0, 0xE5, 0xE7, 0xEA, 0xEB, 0xE8, 0xEF, 0xEE, 0xEC, 0xC4,
      0xC5, 0xC9, 0xE6, 0xC6, 0xF4, 0xF6, 0xF2, 0xFB, 0xF9, 0xFF, 0xD6, 0xDC, 0xA2, 0xA3, 0xA5,
      0x20A7, 0x192, 0xE1, 0xED, 0xF3, 0xFA, 0xF1, 0xD1, 0xAA, 0xBA, 0xBF, 0x2310, 0xAC, 0xBD,
      0xBC, 0xA1, 0xAB, 0xBB};
  for (int i = 0; i < 48; ++i) {
    if (kHigh[i] == u) return 128 + i;
  }
  if (u == 0xB0) return 248;
  return 0;
}

// Opens the window in its constructor and then works through two calls: pump() turns waiting SDL
// events into key and mouse input, and present() redraws when the screen's generation has changed
// or a window event asks for it. The texture height that present() sets is also what to_screen()
// uses to map the mouse.
class SdlDisplay : public Display {
 public:
  explicit SdlDisplay(const std::string& title) {
    auto no_window = [](const std::string& why) {
      return std::runtime_error("cannot open a window (" + why +
                                "). Run with --headless, or under a virtual display: "
                                "xvfb-run ./zorv ...");
    };
    const char* x = std::getenv("DISPLAY");
    const char* w = std::getenv("WAYLAND_DISPLAY");
    // An empty variable counts as not set.
    if (!(x && *x) && !(w && *w)) throw no_window("no display: DISPLAY is not set");
    if (SDL_InitSubSystem(SDL_INIT_VIDEO) != 0) throw no_window(SDL_GetError());
    std::string driver = SDL_GetCurrentVideoDriver() ? SDL_GetCurrentVideoDriver() : "";
    // SDL can also start with a driver that has no window system behind it. The subsystem is shut
    // down here because a constructor that throws runs no destructor.
    if (driver != "x11" && driver != "wayland") {
      SDL_QuitSubSystem(SDL_INIT_VIDEO);
      throw no_window("no window system, only the " + driver + " video driver");
    }
    // Asks for smooth scaling. SDL reads this hint when a texture is created, so it has to be set
    // before the first present().
    SDL_SetHint(SDL_HINT_RENDER_SCALE_QUALITY, "1");
    window_ = SDL_CreateWindow(title.c_str(), SDL_WINDOWPOS_UNDEFINED, SDL_WINDOWPOS_UNDEFINED,
                               960, 720, SDL_WINDOW_RESIZABLE);
    if (!window_) throw std::runtime_error(std::string("cannot open a window: ") + SDL_GetError());
    renderer_ = SDL_CreateRenderer(window_, -1, 0);
    // Falls back to drawing in software when the driver SDL prefers cannot be used.
    if (!renderer_) renderer_ = SDL_CreateRenderer(window_, -1, SDL_RENDERER_SOFTWARE);
    if (!renderer_) throw std::runtime_error(std::string("cannot draw in the window: ") + SDL_GetError());
    SDL_ShowCursor(SDL_DISABLE);
    SDL_StartTextInput();
    SDL_SysWMinfo info;
    // SDL requires the version to be filled in before it will return the window details.
    SDL_VERSION(&info.version);
    if (SDL_GetWindowWMInfo(window_, &info) && info.subsystem == SDL_SYSWM_X11) {
      // The X11 connection's descriptor becomes readable when the server sends something, so a
      // caller can sleep on it. With another window system fd_ stays -1 and max_sleep() asks for
      // short sleeps.
      fd_ = ConnectionNumber(info.info.x11.display);
    }
  }
  ~SdlDisplay() override {
    // The texture belongs to the renderer and the renderer to the window, so they are released in
    // that order.
    if (texture_) SDL_DestroyTexture(texture_);
    SDL_DestroyRenderer(renderer_);
    SDL_DestroyWindow(window_);
    SDL_QuitSubSystem(SDL_INIT_VIDEO);
  }

  void present(const Screen& s) override {
    if (s.generation() == shown_ && !force_) return;
    shown_ = s.generation();
    force_ = false;
    int h = s.height();
    // The texture has one texel per screen pixel, so a change between 350 and 200 lines needs a
    // new one.
    if (!texture_ || tex_h_ != h) {
      if (texture_) SDL_DestroyTexture(texture_);
      texture_ = SDL_CreateTexture(renderer_, SDL_PIXELFORMAT_ARGB8888, SDL_TEXTUREACCESS_STREAMING,
                                   Screen::kWidth, h);
      tex_h_ = h;
      if (!texture_) return;
    }
    std::uint32_t pal[16];
    // The 16 colours are looked up once per picture, not once for each of up to 224,000 pixels.
    // The top byte makes them opaque.
    for (int a = 0; a < 16; ++a) pal[a] = 0xFF000000u | s.rgb(a);
    const std::uint8_t* src = s.pixels(s.visible_page());
    void* dst;
    int pitch;
    if (SDL_LockTexture(texture_, nullptr, &dst, &pitch) != 0) return;
    for (int y = 0; y < h; ++y) {
      // pitch counts bytes and may be more than 640 * 4, so rows are found through it.
      auto* row = reinterpret_cast<std::uint32_t*>(static_cast<std::uint8_t*>(dst) + y * pitch);
      const std::uint8_t* in = src + static_cast<std::size_t>(y) * Screen::kWidth;
      for (int x = 0; x < Screen::kWidth; ++x) row[x] = pal[in[x] & 15];
    }
    SDL_UnlockTexture(texture_);
    // Black shows beside or above and below the frame when the window is not 4:3.
    SDL_SetRenderDrawColor(renderer_, 0, 0, 0, 255);
    SDL_RenderClear(renderer_);
    SDL_Rect r = frame();
    SDL_RenderCopy(renderer_, texture_, nullptr, &r);
    SDL_RenderPresent(renderer_);
  }

  void pump(Keyboard& keys, Mouse& mouse) override {
    mouse.set_present(true);
    SDL_Event e;
    while (SDL_PollEvent(&e)) {
      switch (e.type) {
        case SDL_QUIT: close_ = true; break;
        // Resizing or uncovering the window can spoil the picture while the generation stays the
        // same, so the next present() draws regardless.
        case SDL_WINDOWEVENT: force_ = true; break;
        case SDL_KEYDOWN: key_down(e.key.keysym, keys); break;
        case SDL_TEXTINPUT: text_input(e.text.text, keys); break;
        case SDL_MOUSEMOTION: {
          auto [x, y] = to_screen(e.motion.x, e.motion.y);
          mouse.moved(x, y);
          break;
        }
        case SDL_MOUSEBUTTONDOWN:
        case SDL_MOUSEBUTTONUP: {
          // Buttons other than left and right give an empty mask.
          int mask = e.button.button == SDL_BUTTON_LEFT    ? Mouse::kLeft
                     : e.button.button == SDL_BUTTON_RIGHT ? Mouse::kRight
                                                           : 0;
          auto [x, y] = to_screen(e.button.x, e.button.y);
          // The position goes first, so the click counts where the pointer is now.
          mouse.moved(x, y);
          mouse.button(mask, e.type == SDL_MOUSEBUTTONDOWN);
          break;
        }
        default: break;
      }
    }
    // The queue is empty, so a text event still to be dropped did not come; the flag must not
    // swallow a letter typed later.
    suppress_text_ = false;
  }

  int wait_fd() const override { return fd_; }
  // Without a descriptor to sleep on, events are looked at 50 times a second.
  double max_sleep() const override { return fd_ >= 0 ? 1e9 : 0.02; }
  bool close_requested() const override { return close_; }

 private:
  // The 4:3 frame inside the window.
  SDL_Rect frame() const {
    int w, h;
    SDL_GetRendererOutputSize(renderer_, &w, &h);
    // The largest 4:3 frame that fits, centred below: 1920x1080 gives 1440x1080 with 240 pixels
    // free on either side.
    int fw = std::min(w, h * 4 / 3), fh = fw * 3 / 4;
    return {(w - fw) / 2, (h - fh) / 2, fw, fh};
  }
  std::pair<int, int> to_screen(int wx, int wy) const {
    int ww, wh, ow, oh;
    SDL_GetWindowSize(window_, &ww, &wh);
    SDL_GetRendererOutputSize(renderer_, &ow, &oh);
    // Mouse events use window units, while the frame is in output pixels. On a high-density
    // display a 960-wide window may have 1920 pixels, which makes sx 2.
    double sx = ww ? double(ow) / ww : 1, sy = wh ? double(oh) / wh : 1;
    SDL_Rect r = frame();
    // With an output of 1920x1080 and scale 1, wx = 960 gives (960 - 240) * 640 / 1440 = 320, the
    // middle of the screen. Points outside the frame are clamped to its edge.
    int x = static_cast<int>((wx * sx - r.x) * Screen::kWidth / std::max(1, r.w));
    // Before the first texture exists, 350 lines are assumed.
    int h = tex_h_ ? tex_h_ : 350;
    int y = static_cast<int>((wy * sy - r.y) * h / std::max(1, r.h));
    return {std::clamp(x, 0, Screen::kWidth - 1), std::clamp(y, 0, h - 1)};
  }

  void key_down(const SDL_Keysym& k, Keyboard& keys) {
    bool ctrl = k.mod & KMOD_CTRL, alt = k.mod & KMOD_ALT, shift = k.mod & KMOD_SHIFT;
    auto ext = [&](int scan) { keys.push(extended_key(scan)); };
    SDL_Keycode c = k.sym;
    if (c >= SDLK_F1 && c <= SDLK_F10) {
      int n = static_cast<int>(c - SDLK_F1);
      // Alt wins over Ctrl, and Ctrl over Shift. Shift+F3 has n = 2 and gives 86.
      ext(alt ? 104 + n : ctrl ? 94 + n : shift ? 84 + n : scan::kF1 + n);
      return;
    }
    switch (c) {
      case SDLK_RETURN: case SDLK_KP_ENTER: keys.push("\r"); return;
      case SDLK_ESCAPE: keys.push("\x1b"); return;
      case SDLK_TAB: keys.push("\t"); return;
      case SDLK_BACKSPACE: keys.push("\b"); return;
      case SDLK_UP: ext(scan::kUp); return;
      case SDLK_DOWN: ext(scan::kDown); return;
      case SDLK_LEFT: ext(ctrl ? 115 : scan::kLeft); return;
      case SDLK_RIGHT: ext(ctrl ? 116 : scan::kRight); return;
      case SDLK_HOME: ext(ctrl ? 119 : scan::kHome); return;
      case SDLK_END: ext(ctrl ? 117 : scan::kEnd); return;
      case SDLK_PAGEUP: ext(ctrl ? scan::kCtrlPgUp : scan::kPgUp); return;
      case SDLK_PAGEDOWN: ext(ctrl ? scan::kCtrlPgDn : scan::kPgDn); return;
      case SDLK_INSERT: ext(scan::kIns); return;
      case SDLK_DELETE: ext(scan::kDel); return;
      default: break;
    }
    // Letters without Alt or Ctrl are left to text_input(), where the keyboard layout and Shift
    // have already been applied.
    if (c >= SDLK_a && c <= SDLK_z && (alt || ctrl)) {
      char letter = static_cast<char>('A' + (c - SDLK_a));
      if (alt) {
        ext(scan::alt_letter(letter));
      } else {
        // Ctrl+A to Ctrl+Z become codes 1 to 26, so Ctrl+C is 3.
        keys.push(std::string(1, static_cast<char>(letter - 'A' + 1)));
      }
      suppress_text_ = true;  // the window system may still send the letter as text
    }
  }

  void text_input(const char* utf8, Keyboard& keys) {
    if (suppress_text_) {
      suppress_text_ = false;
      return;
    }
    for (const unsigned char* p = reinterpret_cast<const unsigned char*>(utf8); *p;) {
      std::uint32_t u = *p++;
      // The first byte of a UTF-8 sequence tells how many bytes follow, and the mask keeps its
      // data bits. 0xC3 0xA9 has one more byte: 3 << 6 | 0x29 is 0xE9, pushed as code 130.
      int extra = u >= 0xF0 ? 3 : u >= 0xE0 ? 2 : u >= 0xC0 ? 1 : 0;
      if (extra) u &= 0x3F >> extra;
      // Testing *p stops a cut-off sequence at the terminating zero instead of reading past it.
      for (int i = 0; i < extra && *p; ++i) u = u << 6 | (*p++ & 0x3F);
      // Characters without a code page 437 code in cp437_of() are dropped.
      if (int c = cp437_of(u)) keys.push(std::string(1, static_cast<char>(c)));
    }
  }

  SDL_Window* window_ = nullptr;
  SDL_Renderer* renderer_ = nullptr;
  SDL_Texture* texture_ = nullptr;
  int tex_h_ = 0;
  std::uint64_t shown_ = 0;
  bool force_ = true;
  bool close_ = false;
  bool suppress_text_ = false;
  int fd_ = -1;
};

}  // namespace

// Throws std::runtime_error when no window can be opened, so a returned display is ready to use.
std::unique_ptr<Display> make_sdl_display(const std::string& title) {
  return std::make_unique<SdlDisplay>(title);
}

}  // namespace zorv::platform
