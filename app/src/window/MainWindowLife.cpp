// Start-up and close of the main window.

#include <QCloseEvent>
#include <QShowEvent>

#include "MainWindow.h"

void MainWindow::loadConfig()
{
}

void MainWindow::showEvent(QShowEvent* event)
{
    QDialog::showEvent(event);
}

void MainWindow::loadArgFile()
{
}

void MainWindow::closeEvent(QCloseEvent* event)
{
    QDialog::closeEvent(event);
}

void MainWindow::saveHistory()
{
}
