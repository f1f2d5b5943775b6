/*
 * Builds the program-wide application object from a constant style sheet and applies that sheet to
 * every widget. Every event Qt delivers passes through notify, which wraps the normal dispatch. An
 * exception from any handler is caught there and handed to reportFatalException instead of
 * unwinding through Qt's event loop. event handles the system's request to open a document: it
 * sends the path through LoadDlgMgr's acceptance filter and then to its loader. All other event
 * types are left to QApplication.
 */
#include "Application.h"

#include <QFileOpenEvent>

#include <cstdio>
#include <exception>

#include "AppStartup.h"
#include "GraphTrace.h"
#include "LoadDlgMgr.h"

namespace {

// Rules separated by tabs. A selector starting with a dot matches only that
// exact class, so the program's own subclasses (the picture buttons and the
// like) keep their own look.
const char kStyleSheet[] =
    "QDialog{background:white;}\t"

    ".QDoubleSpinBox{color:#000000;selection-color:white;selection-background-color:#222222;"
    "border:1px solid #666666;border-radius:4px;padding:1px 18px 1px 2px;}\t"
    ".QDoubleSpinBox::up-button{subcontrol-origin:padding;subcontrol-position:top right;width:16px;"
    "border:none;image:url(:/input-up);}\t"
    ".QDoubleSpinBox::up-button:hover{image:url(:/input-up-hover);}\t"
    ".QDoubleSpinBox::up-button:pressed{image:url(:/input-up-press);}\t"
    ".QDoubleSpinBox::up-button:disabled{image:url(:/input-up-disable);}\t"
    ".QDoubleSpinBox::down-button{subcontrol-origin:padding;subcontrol-position:bottom right;width:16px;"
    "border:none;image:url(:/input-down);}\t"
    ".QDoubleSpinBox::down-button:hover{image:url(:/input-down-hover);}\t"
    ".QDoubleSpinBox::down-button:pressed{image:url(:/input-down-press);}\t"
    ".QDoubleSpinBox::down-button:disabled{image:url(:/input-down-disable);}\t"
    ".QDoubleSpinBox::up-arrow,.QDoubleSpinBox::down-arrow{image:none;width:0px;height:0px;}\t"

    ".QCheckBox{spacing:5px;}\t"
    ".QCheckBox::indicator:unchecked{image:url(:/checkbox);}\t"
    ".QCheckBox::indicator:unchecked:hover{image:url(:/checkbox-hover);}\t"
    ".QCheckBox::indicator:unchecked:pressed{image:url(:/checkbox-press);}\t"
    ".QCheckBox::indicator:checked{image:url(:/checkbox-active);}\t"
    ".QCheckBox::indicator:checked:hover{image:url(:/checkbox-active-hover);}\t"
    ".QCheckBox::indicator:checked:pressed{image:url(:/checkbox-active-press);}\t"

    ".QComboBox{color:#000000;selection-color:white;selection-background-color:#222222;"
    "border:1px solid #666666;border-radius:4px;padding:1px 18px 1px 2px;}\t"
    ".QComboBox QAbstractItemView{color:#000000;background:white;border:1px solid #cccccc;border-radius:4px;"
    "selection-color:#000000;selection-background-color:#f0f0f0;}\t"
    ".QComboBox::drop-down{subcontrol-origin:padding;subcontrol-position:center right;width:16px;border:none;"
    "image:url(:/input-down);}\t"
    ".QComboBox::drop-down:hover{image:url(:/input-down-hover);}\t"
    ".QComboBox::drop-down:on{image:url(:/input-down-press);}\t"
    ".QComboBox::drop-down:disabled{image:url(:/input-down-disable);}\t"
    ".QComboBox::down-arrow{image:none;width:0px;height:0px;}\t"

    ".QTabWidget::pane{background:#f0f0f0;top:-10px;border:none;padding:15px 2px 10px 2px;}\t"
    ".QTabWidget::tab-bar{alignment:center;}\t"
    ".QTabBar::tab{background:white;border:1px solid #cccccc;padding:2px;min-width:56px;}\t"
    ".QTabBar::tab:first{border-top-left-radius:4px;border-bottom-left-radius:4px;}\t"
    ".QTabBar::tab:last{border-top-right-radius:4px;border-bottom-right-radius:4px;}\t"
    ".QTabBar::tab:selected{color:white;background:#222222;}\t"

    ".QSlider::groove:vertical{background:#cccccc;width:8px;border-radius:3px;}\t"
    ".QSlider::sub-page:vertical{background:#cccccc;width:8px;border-radius:3px;}\t"
    ".QSlider::add-page:vertical{background:#222222;border-radius:3px;}\t"
    ".QSlider::handle:vertical{height:15px;margin:0px -3px;border-radius:6px;"
    "background:qradialgradient(cx:0.5,cy:0.5,radius:0.5,fx:0.5,fy:0.5,stop:0 white,stop:0.6 white,"
    "stop:1 #b2b2b2);}\t"
    ".QSlider::handle:vertical:hover{background:qradialgradient(cx:0.5,cy:0.5,radius:0.5,fx:0.5,fy:0.5,"
    "stop:0 #4a4a4a,stop:0.6 #4a4a4a,stop:1 #222222);}\t"

    ".QRadioButton::indicator:unchecked{image:url(:/radiobutton);}\t"
    ".QRadioButton::indicator:unchecked:hover{image:url(:/radiobutton-hover);}\t"
    ".QRadioButton::indicator:unchecked:pressed{image:url(:/radiobutton-press);}\t"
    ".QRadioButton::indicator:checked{image:url(:/radiobutton-active);}\t"
    ".QRadioButton::indicator:checked:hover{image:url(:/radiobutton-active-hover);}\t"
    ".QRadioButton::indicator:checked:pressed{image:url(:/radiobutton-active-press);}\t"

    ".QProgressBar{background:white;border:none;border-radius:5px;text-align:center;}\t"
    ".QProgressBar::chunk{background:#c2172d;border-radius:5px;}\t"

    ".QPushButton{color:#000000;background:white;border:1px solid #666666;border-radius:4px;min-width:66px;"
    "padding:3px 6px;}\t"
    ".QPushButton:hover{color:white;background:#4a4a4a;}\t"
    ".QPushButton:pressed{color:white;background:#222222;}\t"
    ".QPushButton:disabled{color:#b2b2b2;background:#f5f5f5;border-color:#cccccc;}\t"

    "QLineEdit,QTextEdit{color:#000000;selection-color:white;selection-background-color:#222222;"
    "border:1px solid #666666;border-radius:4px;padding:1px 2px 1px 2px;}\t"
    "QLineEdit:read-only,QTextEdit:read-only{color:#cccccc;border-color:#cccccc;}\t"

    ".QListWidget{border:1px solid #cccccc;border-radius:3px;background:white;alternate-background-color:yellow;"
    "padding:2px 3px 2px 3px;outline:none;}\t"
    ".QListWidget::item{color:black;background:white;}\t"
    ".QListWidget::item:hover,.QListWidget::item:selected{color:black;background:#f0f0f0;}\t"
    ".QListWidget::indicator:unchecked{image:url(:/checkbox);}\t"
    ".QListWidget::indicator:unchecked:hover{image:url(:/checkbox-hover);}\t"
    ".QListWidget::indicator:unchecked:pressed{image:url(:/checkbox-press);}\t"
    ".QListWidget::indicator:checked{image:url(:/checkbox-active);}\t"
    ".QListWidget::indicator:checked:hover{image:url(:/checkbox-active-hover);}\t"
    ".QListWidget::indicator:checked:pressed{image:url(:/checkbox-active-press);}\t"

    ".QScrollBar:vertical{width:10px;background:white;border:none;margin:15px 0px 15px 0px;}\t"
    ".QScrollBar::handle:vertical{background:#7f7f7f;border-radius:5px;}\t"
    ".QScrollBar::handle:vertical:disabled{background:transparent;}\t"
    ".QScrollBar::add-line:vertical{height:10px;subcontrol-position:bottom;subcontrol-origin:margin;"
    "border:none;background:white;}\t"
    ".QScrollBar::sub-line:vertical{height:10px;subcontrol-position:top;subcontrol-origin:margin;"
    "border:none;background:white;}\t"
    ".QScrollBar::up-arrow:vertical{image:url(:/input-up);}\t"
    ".QScrollBar::up-arrow:vertical:hover{image:url(:/input-up-hover);}\t"
    ".QScrollBar::up-arrow:vertical:pressed{image:url(:/input-up-press);}\t"
    ".QScrollBar::up-arrow:vertical:disabled{image:url(:/input-up-disable);}\t"
    ".QScrollBar::down-arrow:vertical{image:url(:/input-down);}\t"
    ".QScrollBar::down-arrow:vertical:hover{image:url(:/input-down-hover);}\t"
    ".QScrollBar::down-arrow:vertical:pressed{image:url(:/input-down-press);}\t"
    ".QScrollBar::down-arrow:vertical:disabled{image:url(:/input-down-disable);}\t"
    ".QScrollBar::add-page:vertical,.QScrollBar::sub-page:vertical{background:none;}\t"

    ".QMenuBar{background:white;spacing:3px;}\t"
    ".QMenuBar::item{background:transparent;}\t"
    ".QMenuBar::item:selected,.QMenuBar::item:pressed{color:white;background:#222222;}\t"

    "QMenu{background:white;padding:0px;border:none;}\t"
    "QMenu::item{color:#000000;background:white;padding:4px 24px 4px 24px;}\t"
    "QMenu::item:selected{background:#f0f0f0;}\t"
    "QMenu::item:disabled{color:#cccccc;background:#f5f5f5;}\t"
    "QMenu::item:disabled:selected{background:#f0f0f0;}\t"
    "QMenu::separator{height:2px;background:#f0f0f0;margin-top:2px;margin-bottom:2px;}\t"

    ".QSizeGrip{image:url(:/grip);}";

} // namespace

// Every character in the style sheet is plain ASCII, so Latin-1 decoding keeps it byte for byte.
// kStyleSheet is a constant array filled at compile time, so it is ready before this dynamic
// initialisation runs, whatever the order of other files' statics. Selectors without a leading dot
// (QDialog, QLineEdit, QTextEdit, QMenu) also reach subclasses, unlike the dotted ones.
QString Application::styleSheet = QString::fromLatin1(kStyleSheet);

// QApplication keeps argc by reference and argv as given, so both must stay valid for as long as
// this object lives.
Application::Application(int& argc, char** argv) : QApplication(argc, argv)
{
    // The two trace calls bracket the style sheet step, marking where it starts and where it ends.
    graph::trace("application object");
    // The sheet is set on the application rather than on one window, so its rules reach every
    // widget, top-level dialogs included. Widgets made after this line get the look when they are
    // created.
    setStyleSheet(styleSheet);
    graph::trace("style sheet");
}

// Qt routes every event sent or posted to any object through this call, so it is the one place
// where a handler's exception can be stopped. Qt does not support exceptions propagating out of
// its event loop.
bool Application::notify(QObject* receiver, QEvent* event)
{
    try {
        // This is the normal path: the base class runs event filters and the receiver's handler,
        // and its result is returned unchanged.
        return QApplication::notify(receiver, event);
    } catch (const std::exception& e) {
        // The exception object is passed so its what() text can be reported. It exists only inside
        // this catch block, so the reporter must be done with it before returning.
        reportFatalException(&e);
    } catch (...) {
        // An exception not derived from std::exception carries no message, so a null pointer tells
        // the reporter there is none.
        reportFatalException(nullptr);
    }
    // This line is reached only after a caught exception; the event is reported to the sender as
    // handled.
    return true;
}

// A QFileOpenEvent goes to the application object itself, not to a window, when the system asks
// the running program to open a document. Every other type is passed straight to the base class.
bool Application::event(QEvent* event)
{
    if (event->type() != QEvent::FileOpen)
        return QApplication::event(event);
    // The cast is valid because the event type was checked just above.
    const QString path = static_cast<QFileOpenEvent*>(event)->file();
    // The same rules as every other way in: in a mode that takes no models
    // (supports, for one) the file is refused rather than loaded.
    LoadDlgMgr* mgr = Singleton<LoadDlgMgr>::instance();
    // The path is wrapped in a one-element list because both the filter and the loader work on
    // lists. The result holds only the paths that may be opened now: either {path} or an empty
    // list.
    const QStringList accepted = mgr->getAcceptedFileList(QStringList{path});
    // An empty result means the file was refused, so nothing is loaded.
    if (!accepted.isEmpty())
        mgr->loadFile(accepted);
    // True in both cases: the request has been dealt with, accepted or refused, and is not handed
    // to QApplication.
    return true;
}
