// Windows. A form's constructor builds its components (its stored form
// description) and ends with Loaded(), which runs OnCreate; an exception in
// OnCreate is shown in the exception box and construction goes on.
#pragma once

#include "controls.h"

class QWidget;
class TMainMenu;

enum TCloseAction { caNone, caHide, caFree, caMinimize };
// bsDialog: a frame with the caption and the close box only, not resizable.
enum TFormBorderStyle { bsSizeable, bsDialog };
using TCloseEvent = std::function<void(TObject* Sender, TCloseAction& Action)>;

// Modal results
constexpr int mrNone = 0;
constexpr int mrOk = 1;
constexpr int mrCancel = 2;

class TForm : public TControl {
public:
    explicit TForm(TComponent* Owner);
    ~TForm() override;

    QWidget* ClientWidget() const override;
    TextProperty Caption;
    // Outer size and position as stored; the client area is 8 pixels
    // narrower and 27 pixels lower (19 more with a main menu).
    void SetFormBounds(int left, int top, int width, int height);
    // The menu bar shown above the client area; nullptr for none.
    Property<TMainMenu*> Menu;
    Property<TRect> ClientRect;  // Left and Top are 0
    Property<TFormBorderStyle> BorderStyle;
    TCanvas* Canvas;

    TNotifyEvent OnCreate;
    TCloseEvent OnClose;

    // Shows the window modally through the application's interaction and
    // returns the modal result. Closing by the close box gives mrCancel.
    int ShowModal();
    Property<int> ModalResult;  // non-zero ends ShowModal
    // Asks the window to close: runs OnClose (caHide by default; caNone keeps
    // it open); a modal window ends its ShowModal, the main window ends Run.
    void Close();
    bool IsModalRunning() const { return modal_; }

    // Runs the modal loop for real (used by the Qt interaction).
    int RunModalLoop();
    // The close protocol of a modal window whose modal result has been set:
    // runs OnClose (caHide by default); caNone keeps the window open and
    // resets ModalResult to 0. True when the window closes.
    bool CloseModal();

protected:
    void Loaded();  // last step of every form constructor

    void DoSetBounds(int left, int top, int width, int height) override;
    QRect CurrentBounds() const override;
    void DoSetVisible(bool visible) override;
    void FontChanged() override;
    void ColorChanged() override;

private:
    friend class FormWidget;
    bool HandleCloseRequest();  // true: closes
    void LayoutClient();
    void SetMenu(TMainMenu* menu);
    void CheckModalEnd();
    class QEventLoop* modalLoop_ = nullptr;
    bool modal_ = false;
    int modalResult_ = mrNone;
    QWidget* client_ = nullptr;
    TMainMenu* menu_ = nullptr;
    TFormBorderStyle borderStyle_ = bsSizeable;
};

// The part of the primary screen that windows may cover (without task bars
// and docks); empty when there is no screen.
TRect ScreenWorkArea();
