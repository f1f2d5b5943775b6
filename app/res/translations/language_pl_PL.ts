<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="pl_PL" sourcelanguage="en_US">
<context>
    <name>CheckUpdateDlg</name>
    <message>
        <source>The update service is not configured.</source>
        <translation>Usługa aktualizacji nie jest skonfigurowana.</translation>
    </message>
</context>
<context>
    <name>FeedbackDlg</name>
    <message>
        <source>Feedback is not configured.</source>
        <translation>Opinie nie są skonfigurowane.</translation>
    </message>
</context>
<context>
    <name>PrintDlgMgr</name>
    <message>
        <source>The file name holds a line break or another control character, which the printer cannot take. Please rename the file before printing.</source>
        <translation>Nazwa pliku zawiera znak nowej linii lub inny znak sterujący, którego drukarka nie przyjmie. Zmień nazwę pliku przed drukowaniem.</translation>
    </message>
</context>
<context>
    <name>QAbstractSpinBox</name>
    <message>
        <source>&amp;Step up</source>
        <translation>Krok do &amp;góry</translation>
    </message>
    <message>
        <source>Step &amp;down</source>
        <translation>Krok w &amp;dół</translation>
    </message>
    <message>
        <source>&amp;Select All</source>
        <translation>&amp;Zaznacz wszystko</translation>
    </message>
</context>
<context>
    <name>QColorDialog</name>
    <message>
        <source>Select Color</source>
        <translation>Wybierz kolor</translation>
    </message>
    <message>
        <source>Hu&amp;e:</source>
        <translation>&amp;Barwa:</translation>
    </message>
    <message>
        <source>&amp;Sat:</source>
        <translation>&amp;Nasycenie:</translation>
    </message>
    <message>
        <source>&amp;Val:</source>
        <translation>&amp;Wartość:</translation>
    </message>
    <message>
        <source>&amp;Red:</source>
        <translation>&amp;Czerwień:</translation>
    </message>
    <message>
        <source>&amp;Green:</source>
        <translation>&amp;Zieleń:</translation>
    </message>
    <message>
        <source>Bl&amp;ue:</source>
        <translation>Błęki&amp;t:</translation>
    </message>
    <message>
        <source>A&amp;lpha channel:</source>
        <translation>Kanał &amp;alfa:</translation>
    </message>
    <message>
        <source>&amp;Basic colors</source>
        <translation>&amp;Kolory podstawowe</translation>
    </message>
    <message>
        <source>&amp;Custom colors</source>
        <translation>Wła&amp;sne kolory</translation>
    </message>
    <message>
        <source>Cursor at %1, %2, color: %3
Press ESC to cancel</source>
        <translation>Kursor w %1, %2, kolor: %3
Naciśnij ESC, aby anulować</translation>
    </message>
    <message>
        <source>&amp;Add to Custom Colors</source>
        <translation>&amp;Dodaj do własnych kolorów</translation>
    </message>
    <message>
        <source>Pick Screen Color</source>
        <translation>Pobierz kolor z ekranu</translation>
    </message>
</context>
<context>
    <name>QDialog</name>
    <message>
        <source>What&apos;s This?</source>
        <translation>Co to jest?</translation>
    </message>
</context>
<context>
    <name>QDialogButtonBox</name>
    <message>
        <source>&amp;OK</source>
        <translation>&amp;OK</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Anuluj</translation>
    </message>
</context>
<context>
    <name>QFileDialog</name>
    <message>
        <source>All Files (*)</source>
        <translation>Wszystkie pliki (*)</translation>
    </message>
    <message>
        <source>Directories</source>
        <translation>Katalogi</translation>
    </message>
    <message>
        <source>&amp;Open</source>
        <translation>&amp;Otwórz</translation>
    </message>
    <message>
        <source>&amp;Save</source>
        <translation>&amp;Zachowaj</translation>
    </message>
    <message>
        <source>Open</source>
        <translation>Otwórz</translation>
    </message>
    <message>
        <source>%1 already exists.
Do you want to replace it?</source>
        <translation>%1 już istnieje.
Czy chcesz go zastąpić?</translation>
    </message>
    <message>
        <source>%1
File not found.
Please verify the correct file name was given.</source>
        <translation>%1
Brak pliku.
Sprawdź podaną nazwę pliku.</translation>
    </message>
    <message>
        <source>My Computer</source>
        <translation>Mój komputer</translation>
    </message>
    <message>
        <source>&amp;Rename</source>
        <translation>&amp;Zmień nazwę</translation>
    </message>
    <message>
        <source>&amp;Delete</source>
        <translation>&amp;Usuń</translation>
    </message>
    <message>
        <source>Show &amp;hidden files</source>
        <translation>Pokaż &amp;ukryte pliki</translation>
    </message>
    <message>
        <source>Back</source>
        <translation>Powrót</translation>
    </message>
    <message>
        <source>Parent Directory</source>
        <translation>Katalog wyżej</translation>
    </message>
    <message>
        <source>List View</source>
        <translation>Lista</translation>
    </message>
    <message>
        <source>Detail View</source>
        <translation>Szczegóły</translation>
    </message>
    <message>
        <source>Files of type:</source>
        <translation>Pliki rodzaju:</translation>
    </message>
    <message>
        <source>Directory:</source>
        <translation>Katalog:</translation>
    </message>
    <message>
        <source>%1
Directory not found.
Please verify the correct directory name was given.</source>
        <translation>%1
Brak katalogu.
Sprawdź podaną nazwę katalogu.</translation>
    </message>
    <message>
        <source>&apos;%1&apos; is write protected.
Do you want to delete it anyway?</source>
        <translation>&apos;%1&apos; jest zabezpieczony przed zapisem.
Czy na pewno chcesz go usunąć?</translation>
    </message>
    <message>
        <source>Are sure you want to delete &apos;%1&apos;?</source>
        <translation>Czy na pewno usunąć „%1”?</translation>
    </message>
    <message>
        <source>Could not delete directory.</source>
        <translation>Nie można usunąć katalogu.</translation>
    </message>
    <message>
        <source>Recent Places</source>
        <translation>Ostatnie miejsca</translation>
    </message>
    <message>
        <source>Save As</source>
        <translation>Zachowaj jako</translation>
    </message>
    <message>
        <source>Drive</source>
        <translation>Napęd</translation>
    </message>
    <message>
        <source>File</source>
        <translation>Plik</translation>
    </message>
    <message>
        <source>Unknown</source>
        <translation>Nieznany</translation>
    </message>
    <message>
        <source>Find Directory</source>
        <translation>Znajdź katalog</translation>
    </message>
    <message>
        <source>Show </source>
        <translation>Pokaż </translation>
    </message>
    <message>
        <source>Forward</source>
        <translation>Do przodu</translation>
    </message>
    <message>
        <source>New Folder</source>
        <translation>Nowy katalog</translation>
    </message>
    <message>
        <source>&amp;New Folder</source>
        <translation>&amp;Nowy katalog</translation>
    </message>
    <message>
        <source>&amp;Choose</source>
        <translation>&amp;Wybierz</translation>
    </message>
    <message>
        <source>Remove</source>
        <translation>Usuń</translation>
    </message>
    <message>
        <source>File &amp;name:</source>
        <translation>Nazwa &amp;pliku:</translation>
    </message>
    <message>
        <source>Look in:</source>
        <translation>Szukaj w:</translation>
    </message>
    <message>
        <source>Create New Folder</source>
        <translation>Utwórz nowy katalog</translation>
    </message>
    <message>
        <source>All Files (*.*)</source>
        <translation>Wszystkie pliki (*.*)</translation>
    </message>
</context>
<context>
    <name>QGnomeTheme</name>
    <message>
        <source>&amp;Cancel</source>
        <translation>&amp;Anuluj</translation>
    </message>
</context>
<context>
    <name>QLineEdit</name>
    <message>
        <source>&amp;Undo</source>
        <translation>&amp;Cofnij</translation>
    </message>
    <message>
        <source>&amp;Redo</source>
        <translation>&amp;Przywróć</translation>
    </message>
    <message>
        <source>Cu&amp;t</source>
        <translation>W&amp;ytnij</translation>
    </message>
    <message>
        <source>&amp;Copy</source>
        <translation>S&amp;kopiuj</translation>
    </message>
    <message>
        <source>&amp;Paste</source>
        <translation>&amp;Wklej</translation>
    </message>
    <message>
        <source>Delete</source>
        <translation>Usuń</translation>
    </message>
    <message>
        <source>Select All</source>
        <translation>Zaznacz wszystko</translation>
    </message>
</context>
<context>
    <name>QPlatformTheme</name>
    <message>
        <source>&amp;Yes</source>
        <translation>&amp;Tak</translation>
    </message>
    <message>
        <source>&amp;No</source>
        <translation>&amp;Nie</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Anuluj</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
</context>
<context>
    <name>QWidgetTextControl</name>
    <message>
        <source>&amp;Undo</source>
        <translation>&amp;Cofnij</translation>
    </message>
    <message>
        <source>&amp;Redo</source>
        <translation>&amp;Przywróć</translation>
    </message>
    <message>
        <source>Cu&amp;t</source>
        <translation>W&amp;ytnij</translation>
    </message>
    <message>
        <source>&amp;Copy</source>
        <translation>S&amp;kopiuj</translation>
    </message>
    <message>
        <source>&amp;Paste</source>
        <translation>&amp;Wklej</translation>
    </message>
    <message>
        <source>Delete</source>
        <translation>Usuń</translation>
    </message>
    <message>
        <source>Select All</source>
        <translation>Zaznacz wszystko</translation>
    </message>
</context>
<context>
    <name>TaskAbortMgr</name>
    <message>
        <source>The task has not stopped yet. Please wait a moment and try again.</source>
        <translation>Zadanie jeszcze się nie zatrzymało. Poczekaj chwilę i spróbuj ponownie.</translation>
    </message>
</context>
<context>
    <name>count</name>
    <message>
        <source>Layers</source>
        <translation>Warstwy</translation>
    </message>
</context>
<context>
    <name>cut</name>
    <message>
        <source>Direction</source>
        <translation>Kierunek</translation>
    </message>
    <message>
        <source>Position</source>
        <translation>Położenie</translation>
    </message>
</context>
<context>
    <name>def</name>
    <message>
        <source>About Quendralix</source>
        <translation>O programie Quendralix</translation>
    </message>
    <message>
        <source>Quendralix</source>
        <translation>Quendralix</translation>
    </message>
    <message>
        <source>Connect Machine</source>
        <translation>Połącz z drukarką</translation>
    </message>
    <message>
        <source>Check for Updates</source>
        <translation>Sprawdź aktualizacje</translation>
    </message>
    <message>
        <source>Set Cut Plane</source>
        <translation>Płaszczyzna cięcia</translation>
    </message>
    <message>
        <source>Edit Support</source>
        <translation>Edycja podpór</translation>
    </message>
    <message>
        <source>Error</source>
        <translation>Błąd</translation>
    </message>
    <message>
        <source>File List</source>
        <translation>Lista plików</translation>
    </message>
    <message>
        <source>Hole Options</source>
        <translation>Opcje otworów</translation>
    </message>
    <message>
        <source>Extract Shell Options</source>
        <translation>Opcje drążenia</translation>
    </message>
    <message>
        <source>Information</source>
        <translation>Informacja</translation>
    </message>
    <message>
        <source>Set Position</source>
        <translation>Położenie</translation>
    </message>
    <message>
        <source>Preferences</source>
        <translation>Preferencje</translation>
    </message>
    <message>
        <source>Set Rotation</source>
        <translation>Obrót</translation>
    </message>
    <message>
        <source>Save New Material</source>
        <translation>Zapisz nowy materiał</translation>
    </message>
    <message>
        <source>Save New Profile</source>
        <translation>Zapisz nowy profil</translation>
    </message>
    <message>
        <source>Set Dimensions</source>
        <translation>Wymiary</translation>
    </message>
    <message>
        <source>Select a file for loading</source>
        <translation>Wybierz plik do wczytania</translation>
    </message>
    <message>
        <source>Select type of Machine</source>
        <translation>Wybierz typ drukarki</translation>
    </message>
    <message>
        <source>Select a path for saving file</source>
        <translation>Wybierz miejsce zapisu</translation>
    </message>
    <message>
        <source>Print</source>
        <translation>Drukuj</translation>
    </message>
    <message>
        <source>Supports Options</source>
        <translation>Opcje podpór</translation>
    </message>
    <message>
        <source>Feedback</source>
        <translation>Opinia</translation>
    </message>
    <message>
        <source>Set View</source>
        <translation>Widok</translation>
    </message>
    <message>
        <source>Warning</source>
        <translation>Ostrzeżenie</translation>
    </message>
    <message>
        <source>Contact Us</source>
        <translation>Kontakt</translation>
    </message>
    <message>
        <source>&amp;File</source>
        <translation>&amp;Plik</translation>
    </message>
    <message>
        <source>&amp;Edit</source>
        <translation>&amp;Edycja</translation>
    </message>
    <message>
        <source>&amp;Print</source>
        <translation>&amp;Drukuj</translation>
    </message>
    <message>
        <source>&amp;View</source>
        <translation>&amp;Widok</translation>
    </message>
    <message>
        <source>&amp;Help</source>
        <translation>Pomo&amp;c</translation>
    </message>
    <message>
        <source>New Project</source>
        <translation>Nowy projekt</translation>
    </message>
    <message>
        <source>Save Project</source>
        <translation>Zapisz projekt</translation>
    </message>
    <message>
        <source>Load File...</source>
        <translation>Wczytaj plik...</translation>
    </message>
    <message>
        <source>Save As...</source>
        <translation>Zapisz jako...</translation>
    </message>
    <message>
        <source>Examples</source>
        <translation>Przykłady</translation>
    </message>
    <message>
        <source>Recent Files</source>
        <translation>Ostatnie pliki</translation>
    </message>
    <message>
        <source>Clear recent files</source>
        <translation>Wyczyść listę ostatnich</translation>
    </message>
    <message>
        <source>Quit</source>
        <translation>Zakończ</translation>
    </message>
    <message>
        <source>Undo</source>
        <translation>Cofnij</translation>
    </message>
    <message>
        <source>Redo</source>
        <translation>Ponów</translation>
    </message>
    <message>
        <source>Empty Undo-Stack</source>
        <translation>Wyczyść historię cofania</translation>
    </message>
    <message>
        <source>Select All</source>
        <translation>Zaznacz wszystko</translation>
    </message>
    <message>
        <source>Duplicate</source>
        <translation>Powiel</translation>
    </message>
    <message>
        <source>Delete</source>
        <translation>Usuń</translation>
    </message>
    <message>
        <source>Auto Layout All</source>
        <translation>Rozmieść wszystko</translation>
    </message>
    <message>
        <source>Mirror Models</source>
        <translation>Odbij modele</translation>
    </message>
    <message>
        <source>Mirror X</source>
        <translation>Odbij X</translation>
    </message>
    <message>
        <source>Mirror Y</source>
        <translation>Odbij Y</translation>
    </message>
    <message>
        <source>Mirror Z</source>
        <translation>Odbij Z</translation>
    </message>
    <message>
        <source>Repair Models</source>
        <translation>Napraw modele</translation>
    </message>
    <message>
        <source>Supports</source>
        <translation>Podpory</translation>
    </message>
    <message>
        <source>Leading Hole</source>
        <translation>Otwór odpływowy</translation>
    </message>
    <message>
        <source>Extract Shell</source>
        <translation>Drążenie</translation>
    </message>
    <message>
        <source>Multi-Stacking</source>
        <translation>Wiele poziomów</translation>
    </message>
    <message>
        <source>Disconnect</source>
        <translation>Rozłącz</translation>
    </message>
    <message>
        <source>Machine Type</source>
        <translation>Typ drukarki</translation>
    </message>
    <message>
        <source>Perspective</source>
        <translation>Perspektywa</translation>
    </message>
    <message>
        <source>Orthographic</source>
        <translation>Rzut prostokątny</translation>
    </message>
    <message>
        <source>Home View</source>
        <translation>Widok domyślny</translation>
    </message>
    <message>
        <source>Top View</source>
        <translation>Z góry</translation>
    </message>
    <message>
        <source>Bottom View</source>
        <translation>Z dołu</translation>
    </message>
    <message>
        <source>Left View</source>
        <translation>Z lewej</translation>
    </message>
    <message>
        <source>Right View</source>
        <translation>Z prawej</translation>
    </message>
    <message>
        <source>Front View</source>
        <translation>Z przodu</translation>
    </message>
    <message>
        <source>Back View</source>
        <translation>Z tyłu</translation>
    </message>
    <message>
        <source>Show Model Outline</source>
        <translation>Pokaż kontur modelu</translation>
    </message>
    <message>
        <source>Show Model Slice Outline</source>
        <translation>Pokaż kontur przekroju</translation>
    </message>
    <message>
        <source>Show Steep Overhang</source>
        <translation>Pokaż strome nawisy</translation>
    </message>
    <message>
        <source>Show Support Points Only</source>
        <translation>Tylko punkty podpór</translation>
    </message>
    <message>
        <source>Enable/Disable</source>
        <translation>Włącz/wyłącz</translation>
    </message>
    <message>
        <source>Set Overhang Threshold</source>
        <translation>Próg nawisu</translation>
    </message>
    <message>
        <source>Help Contents</source>
        <translation>Spis treści pomocy</translation>
    </message>
    <message>
        <source>First Run Wizard</source>
        <translation>Przewodnik startowy</translation>
    </message>
    <message>
        <source>Model Sharing</source>
        <translation>Udostępnianie modeli</translation>
    </message>
    <message>
        <source>Load</source>
        <translation>Wczytaj</translation>
    </message>
    <message>
        <source>View</source>
        <translation>Widok</translation>
    </message>
    <message>
        <source>Move</source>
        <translation>Przesuń</translation>
    </message>
    <message>
        <source>Rotate</source>
        <translation>Obróć</translation>
    </message>
    <message>
        <source>Scale</source>
        <translation>Skaluj</translation>
    </message>
    <message>
        <source>Cut</source>
        <translation>Tnij</translation>
    </message>
    <message>
        <source>Reset</source>
        <translation>Resetuj</translation>
    </message>
    <message>
        <source>On Platform</source>
        <translation>Na platformę</translation>
    </message>
    <message>
        <source>On Platform Separately</source>
        <translation>Osobno na platformę</translation>
    </message>
    <message>
        <source>Center</source>
        <translation>Wyśrodkuj</translation>
    </message>
    <message>
        <source>Inches-&gt;mm</source>
        <translation>Cale-&gt;mm</translation>
    </message>
    <message>
        <source>mm-&gt;Inches</source>
        <translation>mm-&gt;Cale</translation>
    </message>
    <message>
        <source>Maximun</source>
        <translation>Maksimum</translation>
    </message>
    <message>
        <source>Start Cut</source>
        <translation>Tnij</translation>
    </message>
    <message>
        <source>Use Right Extruder</source>
        <translation>Prawy ekstruder</translation>
    </message>
    <message>
        <source>Use Left Extruder</source>
        <translation>Lewy ekstruder</translation>
    </message>
    <message>
        <source>Abort</source>
        <translation>Przerwij</translation>
    </message>
    <message>
        <source>Back</source>
        <translation>Wstecz</translation>
    </message>
    <message>
        <source>Add</source>
        <translation>Dodaj</translation>
    </message>
    <message>
        <source>Edit</source>
        <translation>Edytuj</translation>
    </message>
    <message>
        <source>Model Select</source>
        <translation>Wybór modelu</translation>
    </message>
    <message>
        <source>Auto Supports</source>
        <translation>Auto podpory</translation>
    </message>
    <message>
        <source>Clear Supports</source>
        <translation>Usuń podpory</translation>
    </message>
    <message>
        <source>Split Holes</source>
        <translation>Wytnij otwory</translation>
    </message>
    <message>
        <source>Clear Holes</source>
        <translation>Usuń otwory</translation>
    </message>
    <message>
        <source>Layer Operators</source>
        <translation>Operacje warstw</translation>
    </message>
    <message>
        <source>Brackets Options</source>
        <translation>Opcje podstawy</translation>
    </message>
    <message>
        <source>Clear Posts</source>
        <translation>Usuń słupki</translation>
    </message>
    <message>
        <source>Add/Delete</source>
        <translation>Dodaj/usuń</translation>
    </message>
    <message>
        <source>Done</source>
        <translation>Gotowe</translation>
    </message>
    <message>
        <source>Repair model</source>
        <translation>Napraw model</translation>
    </message>
    <message>
        <source>Delete model</source>
        <translation>Usuń model</translation>
    </message>
    <message>
        <source>Ignore</source>
        <translation>Ignoruj</translation>
    </message>
    <message>
        <source>Save As New</source>
        <translation>Zapisz jako nowy</translation>
    </message>
    <message>
        <source>Remove</source>
        <translation>Usuń</translation>
    </message>
    <message>
        <source>Save Configuration</source>
        <translation>Zapisz ustawienia</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Anuluj</translation>
    </message>
    <message>
        <source>Connect</source>
        <translation>Połącz</translation>
    </message>
    <message>
        <source>Continue</source>
        <translation>Dalej</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Rescan</source>
        <translation>Szukaj ponownie</translation>
    </message>
    <message>
        <source>Restore Defaults</source>
        <translation>Przywróć domyślne</translation>
    </message>
    <message>
        <source>Skip This Version</source>
        <translation>Pomiń tę wersję</translation>
    </message>
    <message>
        <source>Submit</source>
        <translation>Wyślij</translation>
    </message>
    <message>
        <source>More Options &gt;&gt;</source>
        <translation>Więcej opcji &gt;&gt;</translation>
    </message>
    <message>
        <source>Draw With Mouse</source>
        <translation>Rysuj myszą</translation>
    </message>
    <message>
        <source>Plane X</source>
        <translation>Płaszczyzna X</translation>
    </message>
    <message>
        <source>Plane Y</source>
        <translation>Płaszczyzna Y</translation>
    </message>
    <message>
        <source>Plane Z</source>
        <translation>Płaszczyzna Z</translation>
    </message>
    <message>
        <source>Keep parts in place</source>
        <translation>Zostaw części na miejscu</translation>
    </message>
    <message>
        <source>Estimated Print Time</source>
        <translation>Szacowany czas druku</translation>
    </message>
    <message>
        <source>Estimated Material</source>
        <translation>Szacowane zużycie żywicy</translation>
    </message>
    <message>
        <source>Hours</source>
        <translation>godz.</translation>
    </message>
    <message>
        <source>Minutes</source>
        <translation>min</translation>
    </message>
    <message>
        <source>Millilitre</source>
        <translation>ml</translation>
    </message>
    <message>
        <source>Machine Status</source>
        <translation>Stan drukarki</translation>
    </message>
    <message>
        <source>Ready</source>
        <translation>Gotowa</translation>
    </message>
    <message>
        <source>Busy</source>
        <translation>Zajęta</translation>
    </message>
    <message>
        <source>Preheat</source>
        <translation>Nagrzewanie</translation>
    </message>
    <message>
        <source>Printing</source>
        <translation>Drukowanie</translation>
    </message>
    <message>
        <source>Paused</source>
        <translation>Wstrzymano</translation>
    </message>
    <message>
        <source>Homing</source>
        <translation>Bazowanie</translation>
    </message>
    <message>
        <source>Print Progress</source>
        <translation>Postęp druku</translation>
    </message>
    <message>
        <source>Print Controls</source>
        <translation>Sterowanie drukiem</translation>
    </message>
    <message>
        <source>Pause</source>
        <translation>Wstrzymaj</translation>
    </message>
    <message>
        <source>Cutting model...</source>
        <translation>Cięcie modelu...</translation>
    </message>
    <message>
        <source>Spliting holes...</source>
        <translation>Wycinanie otworów...</translation>
    </message>
    <message>
        <source>Generating support structures...</source>
        <translation>Tworzenie podpór...</translation>
    </message>
    <message>
        <source>Preprocessing for adding supports...</source>
        <translation>Przygotowanie do dodania podpór...</translation>
    </message>
    <message>
        <source>Extracting shells of selected models...</source>
        <translation>Drążenie wybranych modeli...</translation>
    </message>
    <message>
        <source>Loading file</source>
        <translation>Wczytywanie pliku</translation>
    </message>
    <message>
        <source>Saving file</source>
        <translation>Zapisywanie pliku</translation>
    </message>
    <message>
        <source>Streaming printing file...</source>
        <translation>Wysyłanie pliku wydruku...</translation>
    </message>
    <message>
        <source>Slicing model...</source>
        <translation>Cięcie na warstwy...</translation>
    </message>
    <message>
        <source>Repairing model...</source>
        <translation>Naprawa modelu...</translation>
    </message>
    <message>
        <source>Connect Mode</source>
        <translation>Sposób połączenia</translation>
    </message>
    <message>
        <source>Select Machine</source>
        <translation>Wybierz drukarkę</translation>
    </message>
    <message>
        <source>Select Serial</source>
        <translation>Wybierz port szeregowy</translation>
    </message>
    <message>
        <source>IP Address (port)</source>
        <translation>Adres IP (port)</translation>
    </message>
    <message>
        <source>Ethernet</source>
        <translation>Ethernet</translation>
    </message>
    <message>
        <source>I want to</source>
        <translation>Chcę</translation>
    </message>
    <message>
        <source>Preview</source>
        <translation>Podgląd</translation>
    </message>
    <message>
        <source>Print When Slice Done</source>
        <translation>Drukuj po pocięciu</translation>
    </message>
    <message>
        <source>Material Type</source>
        <translation>Rodzaj materiału</translation>
    </message>
    <message>
        <source>Operation</source>
        <translation>Operacja</translation>
    </message>
    <message>
        <source>Enter a name for the new material</source>
        <translation>Podaj nazwę nowego materiału</translation>
    </message>
    <message>
        <source>Layer Height</source>
        <translation>Wysokość warstwy</translation>
    </message>
    <message>
        <source>Exposure Time</source>
        <translation>Czas naświetlania</translation>
    </message>
    <message>
        <source>Base Time</source>
        <translation>Czas podstawy</translation>
    </message>
    <message>
        <source>Attach Layer</source>
        <translation>Warstwy przylegania</translation>
    </message>
    <message>
        <source>Attach Time</source>
        <translation>Czas przylegania</translation>
    </message>
    <message>
        <source>Gradual Time Layers</source>
        <translation>Warstwy przejściowe</translation>
    </message>
    <message>
        <source>Size Adjust</source>
        <translation>Korekta wymiarów</translation>
    </message>
    <message>
        <source>X Adjust</source>
        <translation>Korekta X</translation>
    </message>
    <message>
        <source>Y Adjust</source>
        <translation>Korekta Y</translation>
    </message>
    <message>
        <source>Outline Compensation</source>
        <translation>Kompensacja konturu</translation>
    </message>
    <message>
        <source>Infill</source>
        <translation>Wypełnienie</translation>
    </message>
    <message>
        <source>Fill Density</source>
        <translation>Gęstość wypełnienia</translation>
    </message>
    <message>
        <source>Shell Thickness</source>
        <translation>Grubość ścianki</translation>
    </message>
    <message>
        <source>Infill Thickness</source>
        <translation>Grubość wypełnienia</translation>
    </message>
    <message>
        <source>Hollow Base</source>
        <translation>Pusta podstawa</translation>
    </message>
    <message>
        <source>Light Intensity</source>
        <translation>Natężenie światła</translation>
    </message>
    <message>
        <source>Raft</source>
        <translation>Podstawa</translation>
    </message>
    <message>
        <source>Mode</source>
        <translation>Tryb</translation>
    </message>
    <message>
        <source>Base Mode</source>
        <translation>Rodzaj podstawy</translation>
    </message>
    <message>
        <source>Bevel Edge</source>
        <translation>Fazowana krawędź</translation>
    </message>
    <message>
        <source>Shape</source>
        <translation>Kształt</translation>
    </message>
    <message>
        <source>Rectangle</source>
        <translation>Prostokąt</translation>
    </message>
    <message>
        <source>Projection of Models</source>
        <translation>Rzut modeli</translation>
    </message>
    <message>
        <source>Thickness</source>
        <translation>Grubość</translation>
    </message>
    <message>
        <source>Others</source>
        <translation>Inne</translation>
    </message>
    <message>
        <source>Space Between Support And Model</source>
        <translation>Odstęp podpory od modelu</translation>
    </message>
    <message>
        <source>Supports Type</source>
        <translation>Rodzaj podpór</translation>
    </message>
    <message>
        <source>Columnar</source>
        <translation>Kolumnowe</translation>
    </message>
    <message>
        <source>Select Profile</source>
        <translation>Wybierz profil</translation>
    </message>
    <message>
        <source>Enter a name for the new profile</source>
        <translation>Podaj nazwę nowego profilu</translation>
    </message>
    <message>
        <source>General</source>
        <translation>Ogólne</translation>
    </message>
    <message>
        <source>Overhang Threshold</source>
        <translation>Próg nawisu</translation>
    </message>
    <message>
        <source>Raise Height</source>
        <translation>Wysokość uniesienia</translation>
    </message>
    <message>
        <source>Cross Connection</source>
        <translation>Połączenia krzyżowe</translation>
    </message>
    <message>
        <source>Y-shaped Connection</source>
        <translation>Połączenia w kształcie Y</translation>
    </message>
    <message>
        <source>Post Size</source>
        <translation>Wymiary słupka</translation>
    </message>
    <message>
        <source>Tip Diameter</source>
        <translation>Średnica końcówki</translation>
    </message>
    <message>
        <source>Tip Angle</source>
        <translation>Kąt końcówki</translation>
    </message>
    <message>
        <source>Post Diameter</source>
        <translation>Średnica słupka</translation>
    </message>
    <message>
        <source>Post Space</source>
        <translation>Odstęp słupków</translation>
    </message>
    <message>
        <source>Base Diameter</source>
        <translation>Średnica podstawy</translation>
    </message>
    <message>
        <source>Base Height</source>
        <translation>Wysokość podstawy</translation>
    </message>
    <message>
        <source>Trunk Size</source>
        <translation>Wymiary pnia</translation>
    </message>
    <message>
        <source>Trunk Diameter</source>
        <translation>Średnica pnia</translation>
    </message>
    <message>
        <source>Trunk Base Diameter</source>
        <translation>Średnica podstawy pnia</translation>
    </message>
    <message>
        <source>Trunk Base Height</source>
        <translation>Wysokość podstawy pnia</translation>
    </message>
    <message>
        <source>Enable Tip Ball</source>
        <translation>Kulka na końcówce</translation>
    </message>
    <message>
        <source>Enable</source>
        <translation>Włącz</translation>
    </message>
    <message>
        <source>Disable</source>
        <translation>Wyłącz</translation>
    </message>
    <message>
        <source>Tip Ball Diameter</source>
        <translation>Średnica kulki</translation>
    </message>
    <message>
        <source>Bottom Support Only</source>
        <translation>Tylko podpory spodu</translation>
    </message>
    <message>
        <source>Bottom Thickness</source>
        <translation>Grubość spodu</translation>
    </message>
    <message>
        <source>Exterior Only</source>
        <translation>Tylko na zewnątrz</translation>
    </message>
    <message>
        <source>&lt;different values&gt;</source>
        <translation>&lt;różne wartości&gt;</translation>
    </message>
    <message>
        <source>Platform</source>
        <translation>Platforma</translation>
    </message>
    <message>
        <source>Platform Height</source>
        <translation>Wysokość platformy</translation>
    </message>
    <message>
        <source>Platform Thickness</source>
        <translation>Grubość platformy</translation>
    </message>
    <message>
        <source>Platform Shape</source>
        <translation>Kształt platformy</translation>
    </message>
    <message>
        <source>Hexgon Hollow</source>
        <translation>Sześciokątne ażury</translation>
    </message>
    <message>
        <source>Solid</source>
        <translation>Pełna</translation>
    </message>
    <message>
        <source>Post</source>
        <translation>Słupek</translation>
    </message>
    <message>
        <source>Top Diameter</source>
        <translation>Średnica górna</translation>
    </message>
    <message>
        <source>Top Height</source>
        <translation>Wysokość górna</translation>
    </message>
    <message>
        <source>Bottom Diameter</source>
        <translation>Średnica dolna</translation>
    </message>
    <message>
        <source>Bottom Height</source>
        <translation>Wysokość dolna</translation>
    </message>
    <message>
        <source>Cylinder</source>
        <translation>Walec</translation>
    </message>
    <message>
        <source>Frustum</source>
        <translation>Stożek ścięty</translation>
    </message>
    <message>
        <source>Cuboid</source>
        <translation>Prostopadłościan</translation>
    </message>
    <message>
        <source>Hole Depth</source>
        <translation>Głębokość otworu</translation>
    </message>
    <message>
        <source>Hole Diameter</source>
        <translation>Średnica otworu</translation>
    </message>
    <message>
        <source>Hole Size</source>
        <translation>Wymiary otworu</translation>
    </message>
    <message>
        <source>Restrict Hole Direction</source>
        <translation>Ogranicz kierunek otworu</translation>
    </message>
    <message>
        <source>Hole Direction</source>
        <translation>Kierunek otworu</translation>
    </message>
    <message>
        <source>Not Restricted</source>
        <translation>Bez ograniczeń</translation>
    </message>
    <message>
        <source>Vertical</source>
        <translation>Pionowo</translation>
    </message>
    <message>
        <source>Horizontal</source>
        <translation>Poziomo</translation>
    </message>
    <message>
        <source>X-Axis</source>
        <translation>Oś X</translation>
    </message>
    <message>
        <source>Y-Axis</source>
        <translation>Oś Y</translation>
    </message>
    <message>
        <source>Precision</source>
        <translation>Dokładność</translation>
    </message>
    <message>
        <source>Add New Layer</source>
        <translation>Dodaj warstwę</translation>
    </message>
    <message>
        <source>Delete Current Layer</source>
        <translation>Usuń bieżącą warstwę</translation>
    </message>
    <message>
        <source>Copy Current Layer</source>
        <translation>Kopiuj bieżącą warstwę</translation>
    </message>
    <message>
        <source>Add/Delete Layer Height</source>
        <translation>Dodaj/usuń wysokość warstwy</translation>
    </message>
    <message>
        <source>Add Layer Height</source>
        <translation>Dodaj wysokość warstwy</translation>
    </message>
    <message>
        <source>Delete Layer Height</source>
        <translation>Usuń wysokość warstwy</translation>
    </message>
    <message>
        <source>Auto layout newly-imported model</source>
        <translation>Rozmieszczaj nowo wczytane modele</translation>
    </message>
    <message>
        <source>Check for Updates after start up</source>
        <translation>Sprawdzaj aktualizacje przy starcie</translation>
    </message>
    <message>
        <source>Yes</source>
        <translation>Tak</translation>
    </message>
    <message>
        <source>No</source>
        <translation>Nie</translation>
    </message>
    <message>
        <source>Font Size</source>
        <translation>Rozmiar czcionki</translation>
    </message>
    <message>
        <source>Language</source>
        <translation>Język</translation>
    </message>
    <message>
        <source>Large</source>
        <translation>Duży</translation>
    </message>
    <message>
        <source>Middle</source>
        <translation>Średni</translation>
    </message>
    <message>
        <source>Small</source>
        <translation>Mały</translation>
    </message>
    <message>
        <source>Version</source>
        <translation>Wersja</translation>
    </message>
    <message>
        <source>Bits</source>
        <translation>Bity</translation>
    </message>
    <message>
        <source>Free software under the GNU General Public License, version 3 or later.</source>
        <translation>Wolne oprogramowanie na licencji GNU General Public License w wersji 3 lub późniejszej.</translation>
    </message>
    <message>
        <source>Change Logs</source>
        <translation>Lista zmian</translation>
    </message>
    <message>
        <source>Title</source>
        <translation>Tytuł</translation>
    </message>
    <message>
        <source>Suggestion</source>
        <translation>Sugestia</translation>
    </message>
    <message>
        <source>Problem</source>
        <translation>Problem</translation>
    </message>
    <message>
        <source>Feedback Content</source>
        <translation>Treść opinii</translation>
    </message>
    <message>
        <source>Attachments</source>
        <translation>Załączniki</translation>
    </message>
    <message>
        <source>Send log files</source>
        <translation>Wyślij pliki dziennika</translation>
    </message>
    <message>
        <source>Your Email</source>
        <translation>Twój e-mail</translation>
    </message>
    <message>
        <source>Choose attached files</source>
        <translation>Wybierz załączniki</translation>
    </message>
    <message>
        <source>Sending feedback now...</source>
        <translation>Wysyłanie opinii...</translation>
    </message>
    <message>
        <source>Checking network connection...</source>
        <translation>Sprawdzanie połączenia sieciowego...</translation>
    </message>
    <message>
        <source>Quorane user support, at your service.</source>
        <translation>Wsparcie użytkowników Quorane do Twojej dyspozycji.</translation>
    </message>
    <message>
        <source>Website</source>
        <translation>Strona WWW</translation>
    </message>
    <message>
        <source>Email</source>
        <translation>E-mail</translation>
    </message>
    <message>
        <source>Telephone</source>
        <translation>Telefon</translation>
    </message>
    <message>
        <source>Facebook</source>
        <translation>Facebook</translation>
    </message>
    <message>
        <source>Youtube</source>
        <translation>YouTube</translation>
    </message>
    <message>
        <source>Youku</source>
        <translation>Youku</translation>
    </message>
    <message>
        <source>Quorane 3D Printing</source>
        <translation>Druk 3D Quorane</translation>
    </message>
    <message>
        <source>Checking for Updates...</source>
        <translation>Sprawdzanie aktualizacji...</translation>
    </message>
    <message>
        <source>Don&apos;t show this message again</source>
        <translation>Nie pokazuj więcej tego komunikatu</translation>
    </message>
    <message>
        <source>Please select the machine type first. You can change the machine type via [Print]-&gt;[Machine Type] on the menu bar.</source>
        <translation>Najpierw wybierz typ drukarki. Typ drukarki można zmienić w menu [Drukuj]-&gt;[Typ drukarki].</translation>
    </message>
    <message>
        <source>No Models Selected, Select a Model to Edit It.</source>
        <translation>Nie wybrano modelu. Wybierz model, aby go edytować.</translation>
    </message>
    <message>
        <source>Surface to Platform</source>
        <translation>Powierzchnią do platformy</translation>
    </message>
    <message>
        <source>Rotate Separately</source>
        <translation>Obracaj osobno</translation>
    </message>
    <message>
        <source>Space Between Models</source>
        <translation>Odstęp między modelami</translation>
    </message>
    <message>
        <source>Place taller models in the middle</source>
        <translation>Wyższe modele na środku</translation>
    </message>
    <message>
        <source>Uniform Scaling</source>
        <translation>Skalowanie proporcjonalne</translation>
    </message>
    <message>
        <source>Something went wrong during generating supports!</source>
        <translation>Podczas tworzenia podpór wystąpił błąd!</translation>
    </message>
    <message>
        <source>An error occurred while accessing the server.</source>
        <translation>Podczas łączenia z serwerem wystąpił błąd.</translation>
    </message>
    <message>
        <source>Once cleared, you cannot undo or redo the previous steps. Are you sure to clear undo stack?</source>
        <translation>Po wyczyszczeniu nie będzie można cofnąć ani ponowić wcześniejszych kroków. Czy na pewno wyczyścić historię cofania?</translation>
    </message>
    <message>
        <source>Do you want to abort printing?</source>
        <translation>Czy przerwać drukowanie?</translation>
    </message>
    <message>
        <source>Saving file task is in progress, do you want to abort it?</source>
        <translation>Trwa zapisywanie pliku. Czy je przerwać?</translation>
    </message>
    <message>
        <source>Slice task is in progress, do you want to abort it?</source>
        <translation>Trwa cięcie na warstwy. Czy je przerwać?</translation>
    </message>
    <message>
        <source>Print task is in progress, do you want to abort it?</source>
        <translation>Trwa zadanie drukowania. Czy je przerwać?</translation>
    </message>
    <message>
        <source>Do you want to disconnect machine?</source>
        <translation>Czy rozłączyć drukarkę?</translation>
    </message>
    <message>
        <source>If the model with supports or holes extracts shell successfully, the supports and holes will be removed. Are you sure you would do that?</source>
        <translation>Po udanym drążeniu modelu z podporami lub otworami podpory i otwory zostaną usunięte. Czy na pewno kontynuować?</translation>
    </message>
    <message>
        <source>The file %1 already exists. Do you want to overwrite it?</source>
        <translation>Plik %1 już istnieje. Czy go zastąpić?</translation>
    </message>
    <message>
        <source>If the model with holes information is saved as %1, the part will be saved without the holes information. Are you sure you would do that?</source>
        <translation>Jeśli model z otworami zostanie zapisany jako %1, zapisze się bez informacji o otworach. Czy na pewno kontynuować?</translation>
    </message>
    <message>
        <source>If the model with supports is saved as %1, Quendralix will not able to distinguish between the original model and the support after being reloaded, which may decrease the printing quality. Are you sure you would do that?</source>
        <translation>Jeśli model z podporami zostanie zapisany jako %1, po ponownym wczytaniu Quendralix nie odróżni modelu od podpór, co może obniżyć jakość druku. Czy na pewno kontynuować?</translation>
    </message>
    <message>
        <source>Auto Supports will delete current supports, sure to continue?</source>
        <translation>Automatyczne podpory usuną obecne podpory. Kontynuować?</translation>
    </message>
    <message>
        <source>Are you Sure to remove material &quot;%1&quot;?</source>
        <translation>Czy na pewno usunąć materiał „%1”?</translation>
    </message>
    <message>
        <source>Are you Sure to remove profile &quot;%1&quot;?</source>
        <translation>Czy na pewno usunąć profil „%1”?</translation>
    </message>
    <message>
        <source>Network error!</source>
        <translation>Błąd sieci!</translation>
    </message>
    <message>
        <source>Connect failed!</source>
        <translation>Nie udało się połączyć!</translation>
    </message>
    <message>
        <source>Something went wrong during Cutting model!</source>
        <translation>Podczas cięcia modelu wystąpił błąd!</translation>
    </message>
    <message>
        <source>The name length of %1 reaches the 36-byte limit, please shorten the length and reload the file before printing.</source>
        <translation>Nazwa %1 osiąga limit 36 bajtów. Skróć ją i wczytaj plik ponownie przed drukowaniem.</translation>
    </message>
    <message>
        <source>The file name is over 36 bytes to send to 3D printer by USB or Wi-Fi connection. shorten the name to %1?</source>
        <translation>Nazwa pliku przekracza 36 bajtów dopuszczalne przy wysyłaniu do drukarki 3D przez USB lub Wi-Fi. Skrócić ją do %1?</translation>
    </message>
    <message>
        <source>The printing file is out of the print range, the printer cannot print it. </source>
        <translation>Plik wydruku wykracza poza obszar druku; drukarka nie może go wydrukować. </translation>
    </message>
    <message>
        <source>Invalid material name entered.</source>
        <translation>Podano nieprawidłową nazwę materiału.</translation>
    </message>
    <message>
        <source>Invalid profile name entered.</source>
        <translation>Podano nieprawidłową nazwę profilu.</translation>
    </message>
    <message>
        <source>Load file failed</source>
        <translation>Nie udało się wczytać pliku</translation>
    </message>
    <message>
        <source>Not support open multiple files once a time, except that file type is STL or OBJ or 3MF or SLC.</source>
        <translation>Naraz można otworzyć wiele plików tylko typu STL, OBJ, 3MF lub SLC.</translation>
    </message>
    <message>
        <source>Machine is busy, pending...</source>
        <translation>Drukarka jest zajęta, oczekiwanie...</translation>
    </message>
    <message>
        <source>Somthing went wrong during Spliting Holes!</source>
        <translation>Podczas wycinania otworów wystąpił błąd!</translation>
    </message>
    <message>
        <source>A material with this name already exists.</source>
        <translation>Materiał o tej nazwie już istnieje.</translation>
    </message>
    <message>
        <source>Errors has occured to the model. You can</source>
        <translation>Model zawiera błędy. Możesz</translation>
    </message>
    <message>
        <source>Model is out of print maximum size after size adjusting , do you want to continue slicing?</source>
        <translation>Po korekcie wymiarów model przekracza największy rozmiar druku. Kontynuować cięcie?</translation>
    </message>
    <message>
        <source>This model is off the platform, do you want to put it on the platform?</source>
        <translation>Ten model nie leży na platformie. Położyć go na platformie?</translation>
    </message>
    <message>
        <source>Models are off the platform, do you want to continue slicing?</source>
        <translation>Modele nie leżą na platformie. Kontynuować cięcie?</translation>
    </message>
    <message>
        <source>Over-heighted after adding raft, are you sure to continue slicing?</source>
        <translation>Po dodaniu podstawy wysokość jest za duża. Na pewno kontynuować cięcie?</translation>
    </message>
    <message>
        <source>No available cut plane. Draw a plane with your mouse first and then use the Cut function.</source>
        <translation>Brak płaszczyzny cięcia. Najpierw narysuj płaszczyznę myszą, a potem użyj cięcia.</translation>
    </message>
    <message>
        <source>No machine available.</source>
        <translation>Brak dostępnej drukarki.</translation>
    </message>
    <message>
        <source>File missing or can&apos;t find any application to open the %1 file.</source>
        <translation>Brak pliku lub nie znaleziono programu do otwarcia pliku %1.</translation>
    </message>
    <message>
        <source>Out of memory!</source>
        <translation>Brak pamięci!</translation>
    </message>
    <message>
        <source>Out of memory! You can have a try by clicking [Edit]--[Clear Undo-Stack] to release memory.</source>
        <translation>Brak pamięci! Spróbuj zwolnić pamięć poleceniem [Edycja]--[Wyczyść historię cofania].</translation>
    </message>
    <message>
        <source>A profile with this name already exists.</source>
        <translation>Profil o tej nazwie już istnieje.</translation>
    </message>
    <message>
        <source>Whether to delete the added support before supporting automatically?</source>
        <translation>Czy usunąć dodane podpory przed automatycznym podparciem?</translation>
    </message>
    <message>
        <source>Save changes to this file before closing?</source>
        <translation>Zapisać zmiany w tym pliku przed zamknięciem?</translation>
    </message>
    <message>
        <source>Save supports to this file now?</source>
        <translation>Zapisać teraz podpory w tym pliku?</translation>
    </message>
    <message>
        <source>The model has been repaired.</source>
        <translation>Model został naprawiony.</translation>
    </message>
    <message>
        <source>An error occurs when preprocessing for adding supports.</source>
        <translation>Błąd podczas przygotowania do dodania podpór.</translation>
    </message>
    <message>
        <source>An error occurs when extracting shells of selected models.</source>
        <translation>Błąd podczas drążenia wybranych modeli.</translation>
    </message>
    <message>
        <source>Failed to remove file %1. Try again with a different file name.</source>
        <translation>Nie udało się usunąć pliku %1. Spróbuj z inną nazwą pliku.</translation>
    </message>
    <message>
        <source>Something went wrong during repairing model!</source>
        <translation>Podczas naprawy modelu wystąpił błąd!</translation>
    </message>
    <message>
        <source>Save file failed</source>
        <translation>Nie udało się zapisać pliku</translation>
    </message>
    <message>
        <source>There&apos;s nothing in scene, load a model and click Print again.</source>
        <translation>Scena jest pusta. Wczytaj model i ponownie kliknij Drukuj.</translation>
    </message>
    <message>
        <source>Something went wrong during sending printing file!</source>
        <translation>Podczas wysyłania pliku wydruku wystąpił błąd!</translation>
    </message>
    <message>
        <source>Something went wrong during slicing!</source>
        <translation>Podczas cięcia na warstwy wystąpił błąd!</translation>
    </message>
    <message>
        <source>You are running the latest version of Quendralix.</source>
        <translation>Używasz najnowszej wersji Quendralix.</translation>
    </message>
    <message>
        <source>A new version of Quendralix is available, would you like to download?</source>
        <translation>Dostępna jest nowa wersja Quendralix. Pobrać ją?</translation>
    </message>
    <message>
        <source>Support structures generation finished.</source>
        <translation>Tworzenie podpór zakończone.</translation>
    </message>
    <message>
        <source>Last task is in progress, pending...</source>
        <translation>Trwa poprzednie zadanie, oczekiwanie...</translation>
    </message>
    <message>
        <source>Printer&apos;s TF card is out of space.</source>
        <translation>Na karcie TF drukarki brak miejsca.</translation>
    </message>
    <message>
        <source>Unknown error!</source>
        <translation>Nieznany błąd!</translation>
    </message>
    <message>
        <source>The VGA card can only support old versions of OpenGL. You are suggested updating the driver so that it can support OpenGL 2.1 or above.</source>
        <translation>Karta graficzna obsługuje tylko stare wersje OpenGL. Zaktualizuj sterownik, aby obsługiwał OpenGL 2.1 lub nowszy.</translation>
    </message>
    <message>
        <source>Modle with supports cannot support function of Surface to Platform.</source>
        <translation>Dla modelu z podporami funkcja „Powierzchnią do platformy” jest niedostępna.</translation>
    </message>
    <message>
        <source>Shell extraction succeed!</source>
        <translation>Drążenie zakończone powodzeniem!</translation>
    </message>
    <message>
        <source>The parameter of &quot;Raise Height&quot; has been modified. The existing support needs to be deleted before supporting automatically. Do you want to continue?</source>
        <translation>Zmieniono parametr „Wysokość uniesienia”. Przed automatycznym podparciem trzeba usunąć istniejące podpory. Kontynuować?</translation>
    </message>
    <message>
        <source>Feedback title can not be blank.</source>
        <translation>Tytuł opinii nie może być pusty.</translation>
    </message>
    <message>
        <source>Feedback content can not be blank.</source>
        <translation>Treść opinii nie może być pusta.</translation>
    </message>
    <message>
        <source>Feedback title is too long, can not exceed %1 byte.</source>
        <translation>Tytuł opinii jest za długi, może mieć najwyżej %1 bajtów.</translation>
    </message>
    <message>
        <source>Feedback content is too long, can not exceed %1 byte.</source>
        <translation>Treść opinii jest za długa, może mieć najwyżej %1 bajtów.</translation>
    </message>
    <message>
        <source>Can not attach more than %1 file.</source>
        <translation>Można dołączyć najwyżej %1 plików.</translation>
    </message>
    <message>
        <source>Size of attached file can not exceed %1M.</source>
        <translation>Rozmiar załącznika nie może przekraczać %1M.</translation>
    </message>
    <message>
        <source>Errors occurred while sending feedback.</source>
        <translation>Podczas wysyłania opinii wystąpiły błędy.</translation>
    </message>
    <message>
        <source>Thank you for your valuable suggestion, we will make improvements according to your suggestion.</source>
        <translation>Dziękujemy za cenną sugestię, wprowadzimy na jej podstawie ulepszenia.</translation>
    </message>
    <message>
        <source>Are you sure to terminate sending feedback?</source>
        <translation>Czy na pewno przerwać wysyłanie opinii?</translation>
    </message>
    <message>
        <source>You can change the machine type via [Print]-&gt;[Machine Type] on the menu bar.</source>
        <translation>Typ drukarki można zmienić w menu [Drukuj]-&gt;[Typ drukarki].</translation>
    </message>
    <message>
        <source>Double click surface to touch build platform.</source>
        <translation>Kliknij dwukrotnie powierzchnię, która ma przylegać do platformy.</translation>
    </message>
    <message>
        <source>Select this option to make each model rotate about its center.</source>
        <translation>Zaznacz, aby każdy model obracał się wokół własnego środka.</translation>
    </message>
    <message>
        <source>File loaded only in part</source>
        <translation>Plik wczytano tylko częściowo</translation>
    </message>
    <message>
        <source>The file does not exist.</source>
        <translation>Plik nie istnieje.</translation>
    </message>
    <message>
        <source>This is a folder, not a file.</source>
        <translation>To jest folder, a nie plik.</translation>
    </message>
    <message>
        <source>The file is empty.</source>
        <translation>Plik jest pusty.</translation>
    </message>
    <message>
        <source>You have no permission to read this file.</source>
        <translation>Nie masz uprawnień do odczytu tego pliku.</translation>
    </message>
    <message>
        <source>The file cannot be read.</source>
        <translation>Nie można odczytać pliku.</translation>
    </message>
    <message>
        <source>The file is damaged: it was cut short and holds %1 of the %2 triangles its header names.</source>
        <translation>Plik jest uszkodzony: został obcięty i zawiera %1 z %2 trójkątów podanych w nagłówku.</translation>
    </message>
    <message>
        <source>The file is damaged: it was cut short inside a facet; %1 of its %2 facets are whole.</source>
        <translation>Plik jest uszkodzony: został obcięty w środku ścianki; %1 z jego %2 ścianek jest kompletnych.</translation>
    </message>
    <message>
        <source>The file is damaged: %1 of its %2 triangles name vertices the file does not hold.</source>
        <translation>Plik jest uszkodzony: %1 z jego %2 trójkątów wskazuje wierzchołki, których plik nie zawiera.</translation>
    </message>
    <message>
        <source>The 3MF package cannot be read: %1</source>
        <translation>Nie można odczytać pakietu 3MF: %1</translation>
    </message>
    <message>
        <source>The 3MF package lacks its model part %1.</source>
        <translation>W pakiecie 3MF brakuje części modelu %1.</translation>
    </message>
    <message>
        <source>The 3MF package holds no usable mesh.</source>
        <translation>Pakiet 3MF nie zawiera żadnej użytecznej siatki.</translation>
    </message>
    <message>
        <source>%1 of its %2 objects hold no usable mesh and were left out.</source>
        <translation>%1 z jego %2 obiektów nie zawiera użytecznej siatki i zostało pominiętych.</translation>
    </message>
    <message>
        <source>The file is not in %1 format: it has no valid header.</source>
        <translation>Plik nie jest w formacie %1: nie ma prawidłowego nagłówka.</translation>
    </message>
    <message>
        <source>The file is not in %1 format: it holds no facets.</source>
        <translation>Plik nie jest w formacie %1: nie zawiera żadnych ścianek.</translation>
    </message>
    <message>
        <source>The file is not in %1 format: it holds no vertices.</source>
        <translation>Plik nie jest w formacie %1: nie zawiera żadnych wierzchołków.</translation>
    </message>
    <message>
        <source>The file is not in %1 format: it holds no faces.</source>
        <translation>Plik nie jest w formacie %1: nie zawiera żadnych ścian.</translation>
    </message>
    <message>
        <source>%1 has no network or USB link to connect to.
First choose a machine type that has one under %2:
%3.</source>
        <translation>%1 nie ma połączenia sieciowego ani USB.
Najpierw wybierz w %2 typ maszyny, który je ma:
%3.</translation>
    </message>
    <message>
        <source>Support structures generation finished, but %1 support points got no support: a pillar from them would pass through the model. They are marked in red while supports are edited; add supports there by hand or turn the model.</source>
        <translation>Generowanie podpór zakończone, ale %1 punktów podparcia nie otrzymało podpory: słupek z nich przechodziłby przez model. Podczas edycji podpór są zaznaczone na czerwono; dodaj tam podpory ręcznie lub obróć model.</translation>
    </message>
</context>
<context>
    <name>gcode</name>
    <message>
        <source>Print</source>
        <translation>Drukuj</translation>
    </message>
</context>
<context>
    <name>material</name>
    <message>
        <source>Quorane Standard Grey</source>
        <translation>Quorane Standard szary</translation>
    </message>
    <message>
        <source>Quorane Standard White</source>
        <translation>Quorane Standard biały</translation>
    </message>
    <message>
        <source>Quorane Standard Transparent</source>
        <translation>Quorane Standard przezroczysty</translation>
    </message>
    <message>
        <source>Quorane Standard Red</source>
        <translation>Quorane Standard czerwony</translation>
    </message>
    <message>
        <source>Quorane Standard Green</source>
        <translation>Quorane Standard zielony</translation>
    </message>
    <message>
        <source>Quorane Standard Black</source>
        <translation>Quorane Standard czarny</translation>
    </message>
    <message>
        <source>Quorane ABS-like Grey</source>
        <translation>Quorane ABS-like szary</translation>
    </message>
    <message>
        <source>Quorane Washable Grey</source>
        <translation>Quorane zmywalny wodą szary</translation>
    </message>
    <message>
        <source>Quorane Washable White</source>
        <translation>Quorane zmywalny wodą biały</translation>
    </message>
    <message>
        <source>Quorane Washable Beige</source>
        <translation>Quorane zmywalny wodą beżowy</translation>
    </message>
    <message>
        <source>[Custom Material]</source>
        <translation>[Własny materiał]</translation>
    </message>
</context>
<context>
    <name>raft</name>
    <message>
        <source>Margin</source>
        <translation>Margines</translation>
    </message>
</context>
<context>
    <name>resolution</name>
    <message>
        <source>General</source>
        <translation>Ogólne</translation>
    </message>
    <message>
        <source>VOV1200 Dental Cast (Crown &amp; Bridge)</source>
        <translation>VOV1200 odlew dentystyczny (korony i mosty)</translation>
    </message>
    <message>
        <source>VOV1200 Dental Cast (Partial frame)</source>
        <translation>VOV1200 odlew dentystyczny (szkielet częściowy)</translation>
    </message>
    <message>
        <source>Vazizavod Guide HR</source>
        <translation>Vazizavod szablon HR</translation>
    </message>
    <message>
        <source>Vazizavod Tray HR</source>
        <translation>Vazizavod łyżka HR</translation>
    </message>
    <message>
        <source>Vazizavod Cast HR</source>
        <translation>Vazizavod odlew HR</translation>
    </message>
    <message>
        <source>Vazizavod Splint HR</source>
        <translation>Vazizavod szyna HR</translation>
    </message>
    <message>
        <source>Vazizavod Temp 385</source>
        <translation>Vazizavod tymczasowy 385</translation>
    </message>
    <message>
        <source>Vazizavod Mock up HR 385</source>
        <translation>Vazizavod mock-up HR 385</translation>
    </message>
</context>
<context>
    <name>tip</name>
    <message>
        <source>After finished cutting,the new model will be in their original position,
won&apos;t be shifted automatically anymore.</source>
        <translation>Po cięciu nowe modele zostaną w pierwotnym położeniu
i nie będą już automatycznie przesuwane.</translation>
    </message>
    <message>
        <source>Unsupported File Type</source>
        <translation>Nieobsługiwany typ pliku</translation>
    </message>
    <message>
        <source>Hold Ctrl key and click-drag mouse left to add Cross Connection or Inclined Support.</source>
        <translation>Przytrzymaj Ctrl i przeciągnij lewym przyciskiem, aby dodać połączenie krzyżowe lub podporę ukośną.</translation>
    </message>
    <message>
        <source>Press Ctrl button and mouse left to delete support in region selection.</source>
        <translation>Przytrzymaj Ctrl i zaznacz obszar lewym przyciskiem, aby usunąć podpory w nim.</translation>
    </message>
    <message>
        <source>Click mouse left to select supports need editing (hold Ctrl to do multi selection),
click mouse right to edit selected supports.</source>
        <translation>Kliknij lewym przyciskiem podpory do edycji (z Ctrl – wiele naraz),
kliknij prawym, aby edytować zaznaczone podpory.</translation>
    </message>
    <message>
        <source>Only add Auto Supports or do Clear Supports to the selected model.</source>
        <translation>Dodaj automatyczne podpory lub usuń podpory tylko dla wybranego modelu.</translation>
    </message>
    <message>
        <source>Used to ensure areas for generating supports on the model surface,
when value is higher, smaller angles of model surface in vertical
direction would not add supports.</source>
        <translation>Określa obszary powierzchni modelu, na których powstaną podpory;
im większa wartość, tym powierzchnie o mniejszym kącie względem pionu
nie dostaną podpór.</translation>
    </message>
    <message>
        <source>The diameter size of support and model contact part. The bigger
diameter the stronger support, and the harder to remove.</source>
        <translation>Średnica miejsca styku podpory z modelem. Im większa
średnica, tym mocniejsza podpora i trudniej ją usunąć.</translation>
    </message>
    <message>
        <source>The angle between tip slope and the vertical direction, a smaller
angle makes a longer tip.</source>
        <translation>Kąt między zboczem końcówki a pionem; mniejszy
kąt daje dłuższą końcówkę.</translation>
    </message>
    <message>
        <source>The diameter of support post, the larger the diameter of supporting
the stronger it will be, the more difficult to remove.</source>
        <translation>Średnica słupka podpory; im większa średnica, tym podpora
mocniejsza i trudniejsza do usunięcia.</translation>
    </message>
    <message>
        <source>The diameter of the bottom post, the larger the base diameter the
easier supports stick to the built plate, the more difficult to remove.</source>
        <translation>Średnica dolnego słupka; im większa średnica podstawy, tym
lepiej podpory trzymają się platformy i trudniej je usunąć.</translation>
    </message>
    <message>
        <source>The height of the support at the bottom of the bold part, the higher the
base height, the stronger support bottom, the more difficult to remove.</source>
        <translation>Wysokość pogrubionej części u dołu podpory; im wyższa podstawa,
tym mocniejszy spód podpory i trudniej go usunąć.</translation>
    </message>
    <message>
        <source>The spacing among posts, the smaller the value the closer the posts.</source>
        <translation>Odstęp między słupkami; im mniejsza wartość, tym gęściej.</translation>
    </message>
    <message>
        <source>Put the model to the entered Raise Height, then generate Auto Supports.
0 means not changing model position.</source>
        <translation>Unieś model na podaną wysokość, a potem utwórz automatyczne podpory.
0 oznacza bez zmiany położenia modelu.</translation>
    </message>
    <message>
        <source>Connect the adjacent supports with a slash to get a stronger and more stable effect.</source>
        <translation>Łączy sąsiednie podpory ukośnym prętem dla większej wytrzymałości i stabilności.</translation>
    </message>
    <message>
        <source>Connect part of support points with two supports nearby, no more independent
supports exist, thus reducing inner support and saving filament.</source>
        <translation>Łączy część punktów podparcia z dwiema pobliskimi podporami, bez samodzielnych
podpór, co zmniejsza liczbę podpór wewnętrznych i oszczędza materiał.</translation>
    </message>
    <message>
        <source>Add a sphere ball at the end of support where support has contact with
model, making it more solid to connect support and model.</source>
        <translation>Dodaje kulkę na końcu podpory w miejscu styku z modelem,
co mocniej łączy podporę z modelem.</translation>
    </message>
    <message>
        <source>Bigger size in ball diameter make it more solid to connect support and
model but harder to remove the ball support after printing.</source>
        <translation>Większa średnica kulki mocniej łączy podporę z modelem,
ale utrudnia usunięcie podpory po wydruku.</translation>
    </message>
    <message>
        <source>Only generate supports automatically at the bottom of the model.</source>
        <translation>Automatyczne podpory tylko pod spodem modelu.</translation>
    </message>
    <message>
        <source>Determine which parts of model belong to the bottom, in which thickness
range will generate Auto Supports.</source>
        <translation>Określa, które części modelu należą do spodu; w tym zakresie
grubości powstaną automatyczne podpory.</translation>
    </message>
    <message>
        <source>Generate supports which can contact with build plate only.</source>
        <translation>Tworzy tylko podpory, które sięgają platformy.</translation>
    </message>
    <message>
        <source>Setting variable layer height and ratio in specified Z-axis height, which all can be modified
by right click the model layer height column and add or delete variable layer height.</source>
        <translation>Ustawia zmienną wysokość warstwy i jej współczynnik na danej wysokości Z; wszystko można zmienić,
klikając prawym przyciskiem kolumnę wysokości warstw i dodając lub usuwając wysokości.</translation>
    </message>
    <message>
        <source>Set the ratio of the variable layer height relative to the base layer height,
which is set in the Expert Mode dialog box.</source>
        <translation>Współczynnik zmiennej wysokości warstwy względem podstawowej wysokości warstwy,
ustawianej w oknie trybu eksperta.</translation>
    </message>
    <message>
        <source>Add setting of variable layer height and ratio in specified model height.</source>
        <translation>Dodaje zmienną wysokość warstwy i współczynnik na danej wysokości modelu.</translation>
    </message>
    <message>
        <source>Delete setting of variable layer height and ratio in specified model height.</source>
        <translation>Usuwa zmienną wysokość warstwy i współczynnik na danej wysokości modelu.</translation>
    </message>
</context>
<context>
    <name>url</name>
    <message>
        <source>&lt;a href=&quot;https://www.example.com/&quot;&gt;www.example.com</source>
        <translation>&lt;a href=&quot;https://www.example.com/&quot;&gt;www.example.com</translation>
    </message>
    <message>
        <source>&lt;a href=&quot;https://www.example.com/facebook&quot;&gt;Quendralix</source>
        <translation>&lt;a href=&quot;https://www.example.com/facebook&quot;&gt;Quendralix</translation>
    </message>
    <message>
        <source>&lt;a href=&quot;https://www.example.com/youtube&quot;&gt;Quendralix</source>
        <translation>&lt;a href=&quot;https://www.example.com/youtube&quot;&gt;Quendralix</translation>
    </message>
    <message>
        <source>&lt;a href=&quot;https://www.example.com/youku&quot;&gt;Quendralix</source>
        <translation>&lt;a href=&quot;https://www.example.com/youku&quot;&gt;Quendralix</translation>
    </message>
</context>
<context>
    <name>wizard</name>
    <message>
        <source>Edit your models</source>
        <translation>Edytuj modele</translation>
    </message>
    <message>
        <source>Drag a picked model over the plate, or type its position.</source>
        <translation>Przeciągnij wybrany model po platformie lub wpisz jego położenie.</translation>
    </message>
    <message>
        <source>Turn a picked model, or lay one of its faces on the plate.</source>
        <translation>Obróć wybrany model lub połóż jedną z jego ścian na platformie.</translation>
    </message>
    <message>
        <source>Make a picked model larger or smaller.</source>
        <translation>Powiększ lub zmniejsz wybrany model.</translation>
    </message>
    <message>
        <source>Cut a picked model in two with a plane.</source>
        <translation>Przetnij wybrany model płaszczyzną na dwie części.</translation>
    </message>
    <message>
        <source>From model to print</source>
        <translation>Od modelu do wydruku</translation>
    </message>
    <message>
        <source>Put models, projects or sliced files on the plate.</source>
        <translation>Połóż na platformie modele, projekty lub pocięte pliki.</translation>
    </message>
    <message>
        <source>Add supports automatically or place them one by one.</source>
        <translation>Dodaj podpory automatycznie lub stawiaj je pojedynczo.</translation>
    </message>
    <message>
        <source>Slice the plate for your machine and send or save the job.</source>
        <translation>Potnij platformę dla swojej drukarki i wyślij lub zapisz zadanie.</translation>
    </message>
    <message>
        <source>Next steps</source>
        <translation>Dalsze kroki</translation>
    </message>
    <message>
        <source>Menus</source>
        <translation>Menu</translation>
    </message>
    <message>
        <source>Slicing</source>
        <translation>Cięcie</translation>
    </message>
    <message>
        <source>Printing</source>
        <translation>Drukowanie</translation>
    </message>
    <message>
        <source>This tour</source>
        <translation>Ten przewodnik</translation>
    </message>
    <message>
        <source>Everything else is in the menus above the view: files, editing, printing, the view and help.</source>
        <translation>Wszystko inne znajdziesz w menu nad widokiem: pliki, edycja, drukowanie, widok i pomoc.</translation>
    </message>
    <message>
        <source>Print opens the slice settings: check the machine, the resin and the layer height, then slice.</source>
        <translation>Drukuj otwiera ustawienia cięcia: sprawdź drukarkę, żywicę i wysokość warstwy, a potem tnij.</translation>
    </message>
    <message>
        <source>Connect the printer from the Print menu to send the sliced job, or save the file and print it from a USB stick.</source>
        <translation>Połącz drukarkę z menu Drukuj, aby wysłać zadanie, lub zapisz plik i drukuj z pamięci USB.</translation>
    </message>
    <message>
        <source>You can take this tour again at any time: %1 &gt; %2.</source>
        <translation>Ten przewodnik możesz zawsze otworzyć ponownie: %1 &gt; %2.</translation>
    </message>
    <message>
        <source>Turn, pan and zoom the view; the models stay put.</source>
        <translation>Obracaj, przesuwaj i przybliżaj widok; modele zostają na miejscu.</translation>
    </message>
</context>
</TS>
