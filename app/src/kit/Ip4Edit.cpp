/*
 * Builds an address-and-port editor from five borderless _Ip4PartEdit fields, joined by dot and
 * colon labels, each limited by its own QIntValidator. The fields never move focus themselves.
 * They emit curToHome, curToEnd, curToPre, curToNext and textFinished, and the Ip4Edit constructor
 * wires these to curInHead, curInLast or select on the neighbouring, first or last field. m_dot
 * decides whether a typed "." moves on: select clears it so the dot after an automatic advance
 * does nothing, and any other key or edit sets it again.
 */
#include "Ip4Edit.h"

#include <QHBoxLayout>
#include <QIntValidator>
#include <QKeyEvent>
#include <QLabel>

_Ip4PartEdit::_Ip4PartEdit(int minimum, int maximum) : m_validator(new QIntValidator(minimum, maximum, this))
{
    setStyleSheet("border: 0px;");
    setAlignment(Qt::AlignCenter);
    setFrame(false);
    // About 12 pixels per digit of the maximum, plus 4: 40 for a part of 0 to 255, 64 for the
    // port.
    setMaximumWidth(12 * QString::number(maximum).size() + 4);
    setValidator(m_validator);
    connect(this, SIGNAL(textEdited(const QString&)), this, SLOT(onTextEdited(const QString&)));
}

void _Ip4PartEdit::setText(const QString& text)
{
    QString copy = text;
    int pos = 0;
    // validate may change its arguments, so it works on a copy. Only Acceptable text is set; an
    // Intermediate value such as an empty string is dropped.
    if (m_validator->validate(copy, pos) == QValidator::Acceptable)
        QLineEdit::setText(text);
}

void _Ip4PartEdit::curInHead()
{
    setFocus(Qt::OtherFocusReason);
    setCursorPosition(0);
    m_dot = true;
}

void _Ip4PartEdit::curInLast()
{
    setFocus(Qt::OtherFocusReason);
    setCursorPosition(QLineEdit::text().size());
    m_dot = true;
}

void _Ip4PartEdit::select()
{
    setFocus(Qt::OtherFocusReason);
    selectAll();
    // The dot that often follows a full part must not skip this one too.
    m_dot = false;
}

void _Ip4PartEdit::onTextEdited(const QString& text)
{
    const int maximum = m_validator->top();
    // For 0 to 255, "25" stays (two digits, not above 25), but "26" moves on because no third
    // digit keeps it at most 255; any three digits move on. For the port the threshold is 6553.
    if (text.size() >= QString::number(maximum).size() || text.toInt() > maximum / 10)
        emit textFinished();
    m_dot = true;
}

void _Ip4PartEdit::keyPressEvent(QKeyEvent* event)
{
    switch (event->key()) {
    case Qt::Key_Period:
        // An empty field does not move on with a dot, so the cursor never leaves a blank part.
        if (m_dot && !QLineEdit::text().isEmpty())
            emit textFinished();
        break;
    case Qt::Key_Home:
        emit curToHome();
        break;
    case Qt::Key_End:
        emit curToEnd();
        break;
    case Qt::Key_Left:
        // The arrow crosses only at the field's edge; the base call below still gets the key in
        // this field either way.
        if (cursorPosition() == 0)
            emit curToPre();
        break;
    case Qt::Key_Right:
        if (cursorPosition() == QLineEdit::text().size())
            emit curToNext();
        break;
    default:
        break;
    }
    m_dot = true;
    QLineEdit::keyPressEvent(event);
}

Ip4Edit::Ip4Edit(const QString& ip, const QString& port)
    : m_parts{new _Ip4PartEdit(0, 255), new _Ip4PartEdit(0, 255), new _Ip4PartEdit(0, 255),
              new _Ip4PartEdit(0, 255)},
      m_port(new _Ip4PartEdit(0, 65535))
{
    setIp(ip);
    m_port->setText(port);

    auto* layout = new QHBoxLayout(this);
    layout->setContentsMargins(1, 0, 1, 0);
    layout->setSpacing(0);
    for (int i = 0; i < 4; ++i) {
        layout->addWidget(m_parts[i]);
        layout->addWidget(new QLabel(i < 3 ? "." : ":"));
    }
    layout->addWidget(m_port);

    _Ip4PartEdit* const fields[5] = {m_parts[0], m_parts[1], m_parts[2], m_parts[3], m_port};
    // The first field gets no Home or previous link and the port no End, next or finish link, so
    // the base line edit handles those keys there.
    for (int i = 0; i < 5; ++i) {
        if (i > 0) {
            connect(fields[i], SIGNAL(curToHome()), fields[0], SLOT(curInHead()));
            connect(fields[i], SIGNAL(curToPre()), fields[i - 1], SLOT(curInLast()));
        }
        if (i < 4) {
            connect(fields[i], SIGNAL(curToEnd()), m_port, SLOT(curInLast()));
            connect(fields[i], SIGNAL(curToNext()), fields[i + 1], SLOT(curInHead()));
            connect(fields[i], SIGNAL(textFinished()), fields[i + 1], SLOT(select()));
        }
    }
}

void Ip4Edit::setIp(const QString& ip)
{
    // Empty parts are kept, so "1..2.3" still counts four; the empty part is refused by setText
    // while the other three are taken.
    const QStringList parts = ip.split('.', Qt::KeepEmptyParts);
    if (parts.size() != 4)
        return;
    for (int i = 0; i < 4; ++i) m_parts[i]->setText(parts[i]);
}

void Ip4Edit::setPort(const QString& port)
{
    m_port->setText(port);
}

void Ip4Edit::setText(const QString& text)
{
    const QStringList parts = text.split('.', Qt::KeepEmptyParts);
    if (parts.size() != 4)
        return;
    const QStringList last = parts[3].split(':', Qt::KeepEmptyParts);
    if (last.size() != 2)
        return;
    for (int i = 0; i < 3; ++i) m_parts[i]->setText(parts[i]);
    m_parts[3]->setText(last[0]);
    m_port->setText(last[1]);
}

QString Ip4Edit::ip() const
{
    return QString("%1.%2.%3.%4")
        .arg(m_parts[0]->QLineEdit::text(), m_parts[1]->QLineEdit::text(), m_parts[2]->QLineEdit::text(),
             m_parts[3]->QLineEdit::text());
}

QString Ip4Edit::port() const
{
    return m_port->QLineEdit::text();
}

QString Ip4Edit::text() const
{
    return QString("%1:%2").arg(ip(), port());
}

void Ip4Edit::adjustSize()
{
    for (_Ip4PartEdit* f : m_parts) f->adjustSize();
    m_port->adjustSize();
}
