/*
 * Builds a dialog with a title bar, a label, one centred line edit and OK and Cancel buttons. OK
 * follows whether the trimmed text is non-empty, and textValue returns the text trimmed.
 * getFileNameText drops forbidden characters from the starting name, cuts it to the byte limit and
 * runs the dialog modally. A file name validator with the same limit checks what is typed, and the
 * text is returned only on accept.
 */
#include "InputDlg.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QVBoxLayout>

#include "AppUtils.h"
#include "FileNameValidator.h"
#include "TextMgr.h"

InputDlg::InputDlg(QWidget* parent, const QString& title, const QString& label, const QString& text,
                   Qt::WindowFlags flags)
    : TitleDlg(parent, flags), m_edit(new QLineEdit(text.trimmed())), m_okBtn(new QPushButton),
      m_cancelBtn(new QPushButton)
{
    setWindowTitle(title);
    m_okBtn->setText(TextMgr::text(TI_126_OK));
    m_cancelBtn->setText(TextMgr::text(TI_123_CANCEL));
    // The edit was filled with trimmed text, so this plain emptiness test matches the trimmed test
    // the textChanged handler applies later.
    m_okBtn->setEnabled(!m_edit->text().isEmpty());
    m_edit->setMinimumWidth(320);

    auto* buttons = new QHBoxLayout;
    buttons->addStretch(1);
    buttons->addWidget(m_okBtn);
    buttons->addWidget(m_cancelBtn);

    mainLayout()->setContentsMargins(11, 11, 11, 11);
    mainLayout()->setSpacing(9);
    mainLayout()->addWidget(new QLabel(label));
    mainLayout()->addLayout(Utils::newCenterWgtsLayout(m_edit, QBoxLayout::LeftToRight));
    mainLayout()->addLayout(buttons);

    connect(m_edit, &QLineEdit::textChanged, this,
            [this](const QString& t) { m_okBtn->setEnabled(!t.trimmed().isEmpty()); });
    connect(m_okBtn, SIGNAL(clicked()), this, SLOT(accept()));
    connect(m_cancelBtn, SIGNAL(clicked()), this, SLOT(reject()));
}

void InputDlg::setValidator(QValidator* validator)
{
    m_edit->setValidator(validator);
}

QString InputDlg::textValue() const
{
    return m_edit->text().trimmed();
}

QString InputDlg::getFileNameText(QWidget* parent, const QString& title, const QString& label, const QString& text,
                                  int byteLimit)
{
    QString name;
    // Forbidden characters are dropped rather than replaced, before the byte limit is checked.
    for (QChar c : text) {
        if (!FileNameValidator::isForbidden(c))
            name += c;
    }
    // Whole characters off the end (a letter outside the basic plane is two
    // UTF-16 units) until the name fits.
    while (name.toUtf8().size() > byteLimit) {
        const int n = name.size();
        // For example, a name ending in an emoji outside the basic plane takes four UTF-8 bytes;
        // both surrogates go together, so no lone high surrogate is left.
        name.chop(n >= 2 && name.at(n - 1).isLowSurrogate() && name.at(n - 2).isHighSurrogate() ? 2 : 1);
    }
    InputDlg dlg(parent, title, label, name);
    dlg.setWindowFlags(dlg.windowFlags() | Qt::WindowCloseButtonHint);
    // Parented to the dialog on the stack, so it is destroyed when this function returns.
    dlg.setValidator(new FileNameValidator(byteLimit, &dlg));
    return dlg.exec() == QDialog::Accepted ? dlg.textValue() : QString();
}
