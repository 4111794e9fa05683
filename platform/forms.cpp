/*
 * Puts a TForm on a top-level Qt window. FormWidget is that window and hands close requests, size
 * and position changes and Return keys back to the form, while ClientArea paints the form's canvas
 * image below the menu bar. The form stores its outer bounds in left_, top_, width_ and height_
 * and converts them to Qt's client size with the frame constants. LayoutClient places the menu bar
 * and client area and sizes the canvas. ShowModal runs a local event loop that a non-zero
 * ModalResult ends through CheckModalEnd and the OnClose protocol.
 */
#include "forms.h"

#include "actions.h"
#include "application.h"
#include "std_controls.h"

#include <QCloseEvent>
#include <QEventLoop>
#include <QGuiApplication>
#include <QKeyEvent>
#include <QMenuBar>
#include <QPainter>
#include <QScreen>
#include <QTimer>
#include <algorithm>

namespace {

// The frame the window adds around its client area: the borders left and
// right, the caption and the borders top and bottom.
constexpr int kFrameWidth = 8;
// Subtracted from the stored outer size to get the widget's size and added back in resizeEvent: a
// stored 320 by 240 form is a 312 by 213 widget.
constexpr int kFrameHeight = 27;
// LayoutClient gives the bar this height and moves the client area down by it.
constexpr int kMenuHeight = 19;

// The client area: shows what was drawn on the canvas under the controls.
class ClientArea : public QWidget {
public:
    ClientArea(TForm* form, QWidget* parent) : QWidget(parent), form_(form) {}

protected:
    // The canvas's OnChanged calls update() on this widget, so drawing on the canvas repaints
    // here.
    void paintEvent(QPaintEvent*) override {
        QPainter painter(this);
        painter.drawImage(0, 0, form_->Canvas->Surface());
    }

private:
    TForm* form_;
};

}  // namespace

class FormWidget : public QWidget {
public:
    explicit FormWidget(TForm* form) : QWidget(nullptr, Qt::Window), form_(form) { setProperty("kaploForm", true); }

protected:
    void closeEvent(QCloseEvent* event) override {
        // Ignoring the event keeps the window open; for a modal form HandleCloseRequest always
        // answers false and ends the loop through ModalResult instead.
        if (form_->HandleCloseRequest()) event->accept();
        else event->ignore();
    }
    void resizeEvent(QResizeEvent*) override {
        // The widget's size is the client size; the frame constants turn it back into the stored
        // outer size.
        form_->width_ = width() + kFrameWidth;
        form_->height_ = height() + kFrameHeight;
        form_->LayoutClient();
    }
    void moveEvent(QMoveEvent*) override {
        form_->left_ = x();
        form_->top_ = y();
    }
    void keyPressEvent(QKeyEvent* event) override {
        // Return and Enter click the default button when FindDefaultButton finds one and are
        // consumed; otherwise QWidget handles the key.
        if (event->key() == Qt::Key_Return || event->key() == Qt::Key_Enter)
            if (TButton* button = FindDefaultButton(form_)) {
                button->Click();
                event->accept();
                return;
            }
        QWidget::keyPressEvent(event);
    }

private:
    TForm* form_;
};

TForm::TForm(TComponent* Owner)
    : TControl(Owner, nullptr),
      Caption([this] { return widget_ ? AnsiString(widget_->windowTitle().toStdString()) : AnsiString(); },
              [this](const AnsiString& v) {
                  if (widget_) widget_->setWindowTitle(QString::fromStdString(v));
              }),
      Menu([this] { return menu_; }, [this](TMainMenu* const& menu) { SetMenu(menu); }),
      ClientRect(
          [this] {
              return client_ ? TRect{0, 0, client_->width(), client_->height()} : TRect{};
          },
          [this](const TRect& r) {
              // The frame, and with a menu its height, are added: a 300 by 200 client with a menu
              // gives a 308 by 246 outer size.
              const int menu = menu_ ? kMenuHeight : 0;
              SetFormBounds(left_, top_, r.Width() + kFrameWidth, r.Height() + kFrameHeight + menu);
          }),
      BorderStyle([this] { return borderStyle_; },
                  [this](const TFormBorderStyle& v) {
                      borderStyle_ = v;
                      if (!widget_) return;
                      if (v == bsDialog) {
                          widget_->setWindowFlags(Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint |
                                                  Qt::WindowCloseButtonHint);
                      } else {
                          // Leaving bsDialog lifts the fixed size SetFormBounds gave the dialog
                          // style.
                          widget_->setWindowFlags(Qt::Window);
                          widget_->setMinimumSize(0, 0);
                          widget_->setMaximumSize(QWIDGETSIZE_MAX, QWIDGETSIZE_MAX);
                      }
                      // Reapplies the stored bounds so the new style's sizing takes effect.
                      SetFormBounds(left_, top_, width_, height_);
                  }),
      Canvas(new TCanvas),
      ModalResult([this] { return modalResult_; },
                  [this](const int& v) {
                      modalResult_ = v;
                      // The check runs from the event loop after the setter returns; the timer
                      // bound to the widget is dropped if the widget is gone.
                      if (modal_ && v != mrNone && modalLoop_ && widget_)
                          QTimer::singleShot(0, widget_.data(), [this] { CheckModalEnd(); });
                  }) {
    widget_ = new FormWidget(this);
    visible_ = false;
    client_ = new ClientArea(this, widget_);
    color_ = clBtnFace;
    Canvas->Brush->Color = color_;
    *Canvas->Font = font_;
    // The destructor clears this before deleting the canvas.
    Canvas->OnChanged = [this] {
        if (client_) client_->update();
    };
    ColorChanged();
    SetFormBounds(0, 0, 320, 240);
}

TForm::~TForm() {
    // The components go while the window is whole.
    DestroyComponents();
    if (menu_) menu_->form_ = nullptr;  // a menu owned elsewhere outlives the window
    Canvas->OnChanged = nullptr;
    delete Canvas;
    Canvas = nullptr;
}

QWidget* TForm::ClientWidget() const { return client_; }

void TForm::SetFormBounds(int left, int top, int width, int height) {
    left_ = left;
    top_ = top;
    // The stored size never falls below the frame, so the client size is never negative: a width
    // of 3 is stored as 8 and gives a 0-wide client.
    width_ = std::max(width, kFrameWidth);
    height_ = std::max(height, kFrameHeight);
    if (!widget_) return;
    widget_->move(left, top);
    const QSize client(width_ - kFrameWidth, height_ - kFrameHeight);
    // A dialog gets a fixed size the user cannot drag.
    if (borderStyle_ == bsDialog) widget_->setFixedSize(client);
    else widget_->resize(client);
    // Called directly because a hidden window receives its resize event only once shown.
    LayoutClient();
}

void TForm::DoSetBounds(int left, int top, int width, int height) { SetFormBounds(left, top, width, height); }

QRect TForm::CurrentBounds() const { return QRect(left_, top_, width_, height_); }

void TForm::LayoutClient() {
    if (!widget_ || !client_) return;
    const int width = widget_->width();
    const int height = widget_->height();
    QMenuBar* bar = menu_ ? menu_->Bar() : nullptr;
    const int menu = bar ? kMenuHeight : 0;
    if (bar) bar->setGeometry(0, 0, width, kMenuHeight);
    // The client takes the full width and what height is left below the bar: a 312 by 213 widget
    // with a menu gives a 312 by 194 client at y 19.
    client_->setGeometry(0, menu, width, std::max(height - menu, 0));
    if (Canvas) Canvas->ResizeSurface(client_->width(), client_->height(), color_);
    Realign();
}

void TForm::SetMenu(TMainMenu* menu) {
    if (menu_ == menu) return;
    if (menu_) {
        // The old menu's bar is hidden and the menu forgets this form.
        if (menu_->Bar()) menu_->Bar()->hide();
        menu_->form_ = nullptr;
    }
    // Setting the other form's Menu runs its SetMenu, which hides the bar there.
    if (menu && menu->form_) menu->form_->Menu = nullptr;  // a menu bar shows in one form only
    menu_ = menu;
    if (menu_) menu_->form_ = this;
    if (menu_ && menu_->Bar() && widget_) {
        menu_->Bar()->setParent(widget_);
        menu_->Bar()->show();
    }
    // The client area keeps the window's outer size and loses the menu's
    // height.
    if (widget_) {
        widget_->resize(width_ - kFrameWidth, height_ - kFrameHeight);
        LayoutClient();
    }
}

void TForm::DoSetVisible(bool visible) {
    visible_ = visible;
    if (widget_) widget_->setVisible(visible);
}

void TForm::FontChanged() {
    if (Canvas) *Canvas->Font = font_;
}

void TForm::ColorChanged() {
    if (client_) {
        QPalette palette = client_->palette();
        palette.setColor(QPalette::Window, ToQColor(color_));
        client_->setPalette(palette);
        // Without auto fill the palette's Window color is not painted behind the canvas image.
        client_->setAutoFillBackground(true);
    }
    if (Canvas) {
        Canvas->Brush->Color = color_;
        Canvas->ClearSurface(color_);
    }
}

void TForm::Loaded() {
    if (!OnCreate) return;
    // Copied first so a handler that reassigns OnCreate does not destroy the function it is
    // running in.
    const TNotifyEvent handler = OnCreate;
    Application->Dispatch([&] { handler(this); });
}

int TForm::ShowModal() {
    // Reset so a result left from an earlier showing does not end this one at once.
    modalResult_ = mrNone;
    modal_ = true;
    int result = mrCancel;
    try {
        result = Application->UI().ShowModal(*this);
    } catch (...) {
        // Cleared before rethrowing, so Close treats the form as modeless again.
        modal_ = false;
        throw;
    }
    modal_ = false;
    visible_ = false;
    if (widget_) widget_->hide();
    return result;
}

int TForm::RunModalLoop() {
    if (!widget_) return mrCancel;
    QPointer<QWidget> window(widget_);
    window->setWindowModality(Qt::ApplicationModal);
    visible_ = true;
    // The loop is known before the window shows: showing can already run
    // pending events, and a close they ask for must run its protocol then.
    QEventLoop loop;
    modalLoop_ = &loop;
    window->show();
    window->raise();
    window->activateWindow();
    // A close run while showing has already cleared modalLoop_ through CheckModalEnd; the loop is
    // then not entered.
    if (modalLoop_) loop.exec(QEventLoop::DialogExec);
    modalLoop_ = nullptr;
    // window is a QPointer and becomes null if the widget was deleted during the loop.
    if (window) {
        window->hide();
        window->setWindowModality(Qt::NonModal);
    }
    visible_ = false;
    return modalResult_;
}

void TForm::CheckModalEnd() {
    // Nothing to do once the loop has ended or the result was reset.
    if (!modalLoop_ || modalResult_ == mrNone) return;
    if (!CloseModal()) return;
    QEventLoop* loop = modalLoop_;
    // Cleared before quitting so a second queued check finds no loop.
    modalLoop_ = nullptr;
    loop->quit();
}

bool TForm::CloseModal() {
    TCloseAction action = caHide;
    if (OnClose) {
        const TCloseEvent handler = OnClose;
        Application->Dispatch([&] { handler(this, action); });
    }
    if (action == caNone) {
        // With the result reset, pending checks return early until a new result is set.
        modalResult_ = mrNone;
        return false;
    }
    return true;
}

void TForm::Close() {
    if (modal_) {
        ModalResult = mrCancel;  // the modal loop runs the close protocol
        return;
    }
    // No close event is involved here, so the window is hidden directly.
    if (HandleCloseRequest() && widget_) widget_->hide();
}

bool TForm::HandleCloseRequest() {
    if (modal_) {
        // The close box of a modal window only sets the result; OnClose then runs once, through
        // CheckModalEnd.
        ModalResult = mrCancel;
        return false;
    }
    TCloseAction action = caHide;
    if (OnClose) {
        const TCloseEvent handler = OnClose;
        Application->Dispatch([&] { handler(this, action); });
    }
    if (action == caNone) return false;
    // The window stays open but minimized; false keeps Qt from closing it.
    if (action == caMinimize) {
        if (widget_) widget_->showMinimized();
        return false;
    }
    visible_ = false;
    // Closing the main form ends the application whatever action OnClose chose.
    if (Application->MainForm == this) {
        Application->Terminate();
        return true;
    }
    // Deleted from a queued call, after Qt has finished the close event.
    if (action == caFree && widget_) QTimer::singleShot(0, widget_.data(), [this] { delete this; });
    return true;
}

TRect ScreenWorkArea() {
    const QScreen* screen = QGuiApplication::primaryScreen();
    if (!screen) return {};
    const QRect area = screen->availableGeometry();
    // QRect's right() and bottom() are the last pixel inside, so 1 is added, as ClientRect builds
    // its TRect from width and height: a 1920 by 1080 area at 0,0 gives right 1920 and bottom
    // 1080.
    return TRect{area.left(), area.top(), area.right() + 1, area.bottom() + 1};
}
