#pragma once

// An IPv4 address and port field: four number fields for the address parts
// (0 to 255) and one for the port (0 to 65535). Typing moves on by itself
// once no further digit could fit, "." moves on, and Home, End, Left and
// Right cross between the fields like one line of text.

#include <QLineEdit>

class QIntValidator;

// One number field of an Ip4Edit.
class _Ip4PartEdit : public QLineEdit {
    Q_OBJECT
public:
    _Ip4PartEdit(int minimum, int maximum);

    // Takes only a whole number within the range; anything else (empty
    // included) leaves the field as it is.
    void setText(const QString& text);

signals:
    void curToEnd();
    void curToHome();
    void curToNext();
    void curToPre();
    void textFinished();

public slots:
    void curInHead();
    void curInLast();
    void select();
    void onTextEdited(const QString& text);

protected:
    void keyPressEvent(QKeyEvent* event) override;

private:
    bool m_dot = true; // a typed "." moves on
    QIntValidator* m_validator;
};

class Ip4Edit : public QLineEdit {
public:
    Ip4Edit(const QString& ip, const QString& port);

    // Four dotted parts, each taken only when valid; any other count changes nothing.
    void setIp(const QString& ip);
    void setPort(const QString& port);
    // "a.b.c.d:port"; anything else changes nothing.
    void setText(const QString& text);
    // The fields as typed; an empty field leaves an empty place. Checking is
    // the caller's.
    QString ip() const;
    QString port() const;
    QString text() const;
    void adjustSize();

private:
    _Ip4PartEdit* m_parts[4];
    _Ip4PartEdit* m_port;
};
