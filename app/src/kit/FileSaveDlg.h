#pragma once

// The save dialog of the file flows: a file dialog in save mode that appends
// the selected filter's first extension when the typed name has none of the
// known ones, and then asks itself before overwriting (Qt's own question
// covers names typed in full).

#include <QFileDialog>
#include <QStringList>

class FileSaveDlg : public QFileDialog {
    Q_OBJECT
public:
    // Parent, caption, start folder or file, filters ("*.stl;;*.obj *.3mf").
    FileSaveDlg(QWidget* parent, const QString& caption, const QString& dir, const QString& filter);

    // The chosen path, completed with an extension when needed; `appended`
    // tells whether it was.
    QString getSelectedFile(bool* appended = nullptr) const;

public slots:
    // 1 when a file was chosen (and, for a completed name that exists, the
    // user agreed to overwrite it), else 0.
    int exec() override;

private:
    QStringList m_exts;
};
