#pragma once
// Windows: every screen that is not the board. A window is made by the UiBuilder from
// its template, shown through its fader, and destroyed once it has closed; it is never
// reused.
//
//   class ExitWindow : public Window<> { ... };                    // shown without options
//   class InfoPopUp : public Window<InfoPopUpOptions> { ... };     // prepared from options
//
// A window's layout binds its buttons to the commands of the window's view model
// (ButtonBinding "command"), which the window registers in SetUpViewModel.
#include <memory>
#include <string>
#include <type_traits>

#include <glm/vec3.hpp>

#include "core/settings/ShortTypeName.h"
#include "core/windows/IWindowOptions.h"
#include "core/windows/UiElement.h"
#include "core/windows/UiFader.h"
#include "core/windows/WindowEvent.h"
#include "core/windows/WindowFwd.h"
#include "core/windows/WindowSignals.h"
#include "core/windows/WindowViewModel.h"
#include "platform/di/Inject.h"
#include "platform/log/Log.h"
#include "platform/reflect/Field.h"
#include "platform/scene/Handle.h"
#include "platform/text/CsFormat.h"

namespace mg {

class Camera;

template <>
class Window<void> : public windows::UiElement {
 public:
  Inject<mg::WindowClosed> WindowClosed;
  Inject<mg::WindowClosing> WindowClosing;
  Inject<mg::WindowOpened> WindowOpened;
  Inject<mg::WindowOpening> WindowOpening;

  /// Layout field: the window always wants a backdrop behind it.
  bool showBackground = false;
  /// The fader found on the object when it woke, or the DefaultFader added then.
  Handle<UiFader> Fader;

  /// This window started closing (raised before the fade-out).
  WindowEvent Closing;
  /// This window finished closing (its object is destroyed right after).
  WindowEvent Closed;
  /// This window finished showing.
  WindowEvent Opened;

  bool ShowBack() const { return showBackground; }

  /// A click on the backdrop closes the window.
  virtual bool CloseOnBackgroundClick() const { return false; }
  /// The backdrop is fully transparent (it still catches clicks).
  virtual bool TransparentBack() const { return false; }
  /// A static window ignores Close().
  virtual bool IsStatic() const { return false; }
  /// Pop-ups go under the root's pop-up parent.
  virtual bool IsPopup() const { return false; }
  /// An overlay stays over the scene for its whole life without being a screen of its own
  /// (the note about an ad closed early): the back key and IsAnyWindowsOpened pass it by.
  virtual bool IsOverlay() const { return false; }
  /// The back key on this window while it is the topmost one; nothing by default.
  virtual void OnBackPressed() {}
  /// Runs when the window has finished showing, before WindowOpened.
  virtual void OnWindowOpened() {}
  /// Fades the window out and deactivates its object; it stays open, and Show() brings it back.
  virtual void Hide();
  /// Runs as closing starts, before WindowClosing.
  virtual void BeforeClosing() {}
  /// Shows the window prepared from options; a plain window takes none and logs the error.
  virtual void ShowWithOptions(std::shared_ptr<IWindowOptions> options);

  /// Activates the object, dispatches WindowOpening and fades in; when the fade reports:
  /// IsHidden false, Opened, OnWindowOpened(), WindowOpened.
  void Show();
  /// BeforeClosing(), WindowClosing, Closing, then the fade-out; when it reports: Closed,
  /// WindowClosed, and the object is destroyed. Only the first call counts; a static or
  /// destroyed window ignores it.
  void Close();
  /// Places the window over a world point seen through `camera`.
  void AnchorToPoint(const Camera& camera, glm::vec3 anchor);

  /// True once Show() has run (a window whose options were refused never shows).
  bool WasShown() const { return shown_; }
  /// True once Close() has started closing the window.
  bool IsClosing() const { return closing_; }
  /// The window's view model (made when the object wakes).
  WindowViewModel& Model();

  /// The layout fields every window has; a window type with fields of its own lists these first.
  static auto Describe() { return mg::Fields(mg::Field("showBackground", &Window<void>::showBackground)); }
  void ReadFields(const nlohmann::json& fields) override;
  void WriteFields(nlohmann::json& fields) const override;

 protected:
  void Awake() override;
  /// Registers the commands and properties the layout binds to; runs once when the object wakes.
  virtual void SetUpViewModel(WindowViewModel& /*viewModel*/) {}
  /// The fader, added as a DefaultFader when the object has not woken yet.
  UiFader& EnsureFader();

  MG_INJECT(WindowClosed, WindowClosing, WindowOpened, WindowOpening)

 private:
  std::shared_ptr<WindowViewModel> model_;
  bool shown_ = false;
  bool closing_ = false;
};

template <typename TOptions>
class Window : public Window<void> {
  static_assert(std::is_base_of_v<IWindowOptions, TOptions>, "window options derive from IWindowOptions");

 public:
  /// The options the window was shown with; null until then.
  std::shared_ptr<TOptions> Options;

  /// The options used when none are given (may be none).
  virtual std::shared_ptr<TOptions> DefaultOptions() const = 0;
  virtual bool ViewModelRequired() const { return true; }
  /// Fills the window from Options; runs right after Show().
  virtual void Prepare() {}

  /// Takes the options (or DefaultOptions when none), stores them, shows and prepares the
  /// window; options of another type are logged and the window is not shown.
  void ShowWithOptions(std::shared_ptr<IWindowOptions> options) override {
    std::shared_ptr<TOptions> typed;
    if (!TryGetTypedOptions(options, typed)) return;
    Options = std::move(typed);
    Show();
    Prepare();
  }

  /// The options as TOptions (DefaultOptions when none are given); false, with the error
  /// logged, when they are not TOptions.
  bool TryGetTypedOptions(const std::shared_ptr<IWindowOptions>& options, std::shared_ptr<TOptions>& typed) const {
    std::shared_ptr<IWindowOptions> given = options ? options : std::shared_ptr<IWindowOptions>(DefaultOptions());
    typed = std::dynamic_pointer_cast<TOptions>(given);
    if (typed) return true;
    const IWindowOptions* raw = given.get();
    // UiElement::Describe names the window; the static Describe lists its template fields.
    LogError(CsFormat("Error while opening window {0}: options must have type {1} but have {2}",
                      UiElement::Describe(), ShortTypeName<TOptions>(),
                      raw != nullptr ? ShortTypeNameOf(typeid(*raw)) : std::string("none")));
    return false;
  }
};

}  // namespace mg
