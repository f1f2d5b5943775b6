<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="de_DE" sourcelanguage="en_US">
<context>
    <name>CheckUpdateDlg</name>
    <message>
        <source>The update service is not configured.</source>
        <translation>Der Aktualisierungsdienst ist nicht eingerichtet.</translation>
    </message>
</context>
<context>
    <name>FeedbackDlg</name>
    <message>
        <source>Feedback is not configured.</source>
        <translation>Feedback ist nicht eingerichtet.</translation>
    </message>
</context>
<context>
    <name>PrintDlgMgr</name>
    <message>
        <source>The file name holds a line break or another control character, which the printer cannot take. Please rename the file before printing.</source>
        <translation>Der Dateiname enthält einen Zeilenumbruch oder ein anderes Steuerzeichen, das der Drucker nicht verarbeiten kann. Bitte benennen Sie die Datei vor dem Drucken um.</translation>
    </message>
</context>
<context>
    <name>QAbstractSpinBox</name>
    <message>
        <source>&amp;Step up</source>
        <translation>&amp;Inkrementieren</translation>
    </message>
    <message>
        <source>Step &amp;down</source>
        <translation>&amp;Dekrementieren</translation>
    </message>
    <message>
        <source>&amp;Select All</source>
        <translation>&amp;Alles auswählen</translation>
    </message>
</context>
<context>
    <name>QColorDialog</name>
    <message>
        <source>Select Color</source>
        <translation>Farbauswahl</translation>
    </message>
    <message>
        <source>Hu&amp;e:</source>
        <translation>Farb&amp;ton:</translation>
    </message>
    <message>
        <source>&amp;Sat:</source>
        <translation>&amp;Sättigung:</translation>
    </message>
    <message>
        <source>&amp;Val:</source>
        <translation>&amp;Helligkeit:</translation>
    </message>
    <message>
        <source>&amp;Red:</source>
        <translation>&amp;Rot:</translation>
    </message>
    <message>
        <source>&amp;Green:</source>
        <translation>&amp;Grün:</translation>
    </message>
    <message>
        <source>Bl&amp;ue:</source>
        <translation>Bla&amp;u:</translation>
    </message>
    <message>
        <source>A&amp;lpha channel:</source>
        <translation>A&amp;lphakanal:</translation>
    </message>
    <message>
        <source>&amp;Basic colors</source>
        <translation>Grundfar&amp;ben</translation>
    </message>
    <message>
        <source>&amp;Custom colors</source>
        <translation>&amp;Benutzerdefinierte Farben</translation>
    </message>
    <message>
        <source>Cursor at %1, %2, color: %3
Press ESC to cancel</source>
        <translation>Cursor bei %1, %2, Farbe: %3
ESC zum Abbrechen drücken</translation>
    </message>
    <message>
        <source>&amp;Add to Custom Colors</source>
        <translation>Zu benutzerdefinierten Farben &amp;hinzufügen</translation>
    </message>
    <message>
        <source>Pick Screen Color</source>
        <translation>Farbe vom Bildschirm wählen</translation>
    </message>
</context>
<context>
    <name>QDialog</name>
    <message>
        <source>What&apos;s This?</source>
        <translation>Direkthilfe</translation>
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
        <translation>Abbrechen</translation>
    </message>
</context>
<context>
    <name>QFileDialog</name>
    <message>
        <source>All Files (*)</source>
        <translation>Alle Dateien (*)</translation>
    </message>
    <message>
        <source>Directories</source>
        <translation>Verzeichnisse</translation>
    </message>
    <message>
        <source>&amp;Open</source>
        <translation>&amp;Öffnen</translation>
    </message>
    <message>
        <source>&amp;Save</source>
        <translation>S&amp;peichern</translation>
    </message>
    <message>
        <source>Open</source>
        <translation>Öffnen</translation>
    </message>
    <message>
        <source>%1 already exists.
Do you want to replace it?</source>
        <translation>Die Datei %1 existiert bereits.
Soll sie überschrieben werden?</translation>
    </message>
    <message>
        <source>%1
File not found.
Please verify the correct file name was given.</source>
        <translation>%1
Die Datei konnte nicht gefunden werden.
Stellen Sie sicher, dass der Dateiname richtig ist.</translation>
    </message>
    <message>
        <source>My Computer</source>
        <translation>Mein Computer</translation>
    </message>
    <message>
        <source>&amp;Rename</source>
        <translation>&amp;Umbenennen</translation>
    </message>
    <message>
        <source>&amp;Delete</source>
        <translation>&amp;Löschen</translation>
    </message>
    <message>
        <source>Show &amp;hidden files</source>
        <translation>&amp;Versteckte Dateien anzeigen</translation>
    </message>
    <message>
        <source>Back</source>
        <translation>Zurück</translation>
    </message>
    <message>
        <source>Parent Directory</source>
        <translation>Übergeordnetes Verzeichnis</translation>
    </message>
    <message>
        <source>List View</source>
        <translation>Liste</translation>
    </message>
    <message>
        <source>Detail View</source>
        <translation>Details</translation>
    </message>
    <message>
        <source>Files of type:</source>
        <translation>Dateien des Typs:</translation>
    </message>
    <message>
        <source>Directory:</source>
        <translation>Verzeichnis:</translation>
    </message>
    <message>
        <source>%1
Directory not found.
Please verify the correct directory name was given.</source>
        <translation>%1
Das Verzeichnis konnte nicht gefunden werden.
Stellen Sie sicher, dass der Verzeichnisname richtig ist.</translation>
    </message>
    <message>
        <source>&apos;%1&apos; is write protected.
Do you want to delete it anyway?</source>
        <translation>&apos;%1&apos; ist schreibgeschützt.
Möchten Sie die Datei trotzdem löschen?</translation>
    </message>
    <message>
        <source>Are sure you want to delete &apos;%1&apos;?</source>
        <translation>Soll &apos;%1&apos; wirklich gelöscht werden?</translation>
    </message>
    <message>
        <source>Could not delete directory.</source>
        <translation>Das Verzeichnis konnte nicht gelöscht werden.</translation>
    </message>
    <message>
        <source>Recent Places</source>
        <translation>Zuletzt besucht</translation>
    </message>
    <message>
        <source>Save As</source>
        <translation>Speichern unter</translation>
    </message>
    <message>
        <source>Drive</source>
        <translation>Laufwerk</translation>
    </message>
    <message>
        <source>File</source>
        <translation>Datei</translation>
    </message>
    <message>
        <source>Unknown</source>
        <translation>Unbekannt</translation>
    </message>
    <message>
        <source>Find Directory</source>
        <translation>Verzeichnis suchen</translation>
    </message>
    <message>
        <source>Show </source>
        <translation>Anzeigen </translation>
    </message>
    <message>
        <source>Forward</source>
        <translation>Vorwärts</translation>
    </message>
    <message>
        <source>New Folder</source>
        <translation>Neues Verzeichnis</translation>
    </message>
    <message>
        <source>&amp;New Folder</source>
        <translation>&amp;Neues Verzeichnis</translation>
    </message>
    <message>
        <source>&amp;Choose</source>
        <translation>&amp;Auswählen</translation>
    </message>
    <message>
        <source>Remove</source>
        <translation>Löschen</translation>
    </message>
    <message>
        <source>File &amp;name:</source>
        <translation>Datei&amp;name:</translation>
    </message>
    <message>
        <source>Look in:</source>
        <translation>Suchen in:</translation>
    </message>
    <message>
        <source>Create New Folder</source>
        <translation>Neuen Ordner erstellen</translation>
    </message>
    <message>
        <source>All Files (*.*)</source>
        <translation>Alle Dateien (*.*)</translation>
    </message>
</context>
<context>
    <name>QGnomeTheme</name>
    <message>
        <source>&amp;Cancel</source>
        <translation>&amp;Abbrechen</translation>
    </message>
</context>
<context>
    <name>QLineEdit</name>
    <message>
        <source>&amp;Undo</source>
        <translation>&amp;Rückgängig</translation>
    </message>
    <message>
        <source>&amp;Redo</source>
        <translation>Wieder&amp;herstellen</translation>
    </message>
    <message>
        <source>Cu&amp;t</source>
        <translation>&amp;Ausschneiden</translation>
    </message>
    <message>
        <source>&amp;Copy</source>
        <translation>&amp;Kopieren</translation>
    </message>
    <message>
        <source>&amp;Paste</source>
        <translation>Einf&amp;ügen</translation>
    </message>
    <message>
        <source>Delete</source>
        <translation>Löschen</translation>
    </message>
    <message>
        <source>Select All</source>
        <translation>Alles auswählen</translation>
    </message>
</context>
<context>
    <name>QPlatformTheme</name>
    <message>
        <source>&amp;Yes</source>
        <translation>&amp;Ja</translation>
    </message>
    <message>
        <source>&amp;No</source>
        <translation>&amp;Nein</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Abbrechen</translation>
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
        <translation>&amp;Rückgängig</translation>
    </message>
    <message>
        <source>&amp;Redo</source>
        <translation>Wieder&amp;herstellen</translation>
    </message>
    <message>
        <source>Cu&amp;t</source>
        <translation>&amp;Ausschneiden</translation>
    </message>
    <message>
        <source>&amp;Copy</source>
        <translation>&amp;Kopieren</translation>
    </message>
    <message>
        <source>&amp;Paste</source>
        <translation>Einf&amp;ügen</translation>
    </message>
    <message>
        <source>Delete</source>
        <translation>Löschen</translation>
    </message>
    <message>
        <source>Select All</source>
        <translation>Alles auswählen</translation>
    </message>
</context>
<context>
    <name>TaskAbortMgr</name>
    <message>
        <source>The task has not stopped yet. Please wait a moment and try again.</source>
        <translation>Die Aufgabe ist noch nicht beendet. Bitte einen Moment warten und erneut versuchen.</translation>
    </message>
</context>
<context>
    <name>count</name>
    <message>
        <source>Layers</source>
        <translation>Schichten</translation>
    </message>
</context>
<context>
    <name>cut</name>
    <message>
        <source>Direction</source>
        <translation>Richtung</translation>
    </message>
    <message>
        <source>Position</source>
        <translation>Position</translation>
    </message>
</context>
<context>
    <name>def</name>
    <message>
        <source>About Quendralix</source>
        <translation>Über Quendralix</translation>
    </message>
    <message>
        <source>Quendralix</source>
        <translation>Quendralix</translation>
    </message>
    <message>
        <source>Connect Machine</source>
        <translation>Maschine verbinden</translation>
    </message>
    <message>
        <source>Check for Updates</source>
        <translation>Nach Updates suchen</translation>
    </message>
    <message>
        <source>Set Cut Plane</source>
        <translation>Schnittebene festlegen</translation>
    </message>
    <message>
        <source>Edit Support</source>
        <translation>Stützen bearbeiten</translation>
    </message>
    <message>
        <source>Error</source>
        <translation>Fehler</translation>
    </message>
    <message>
        <source>File List</source>
        <translation>Dateiliste</translation>
    </message>
    <message>
        <source>Hole Options</source>
        <translation>Loch-Optionen</translation>
    </message>
    <message>
        <source>Extract Shell Options</source>
        <translation>Optionen für Hülle extrahieren</translation>
    </message>
    <message>
        <source>Information</source>
        <translation>Information</translation>
    </message>
    <message>
        <source>Set Position</source>
        <translation>Position festlegen</translation>
    </message>
    <message>
        <source>Preferences</source>
        <translation>Einstellungen</translation>
    </message>
    <message>
        <source>Set Rotation</source>
        <translation>Drehung festlegen</translation>
    </message>
    <message>
        <source>Save New Material</source>
        <translation>Neues Material speichern</translation>
    </message>
    <message>
        <source>Save New Profile</source>
        <translation>Neues Profil speichern</translation>
    </message>
    <message>
        <source>Set Dimensions</source>
        <translation>Abmessungen festlegen</translation>
    </message>
    <message>
        <source>Select a file for loading</source>
        <translation>Datei zum Laden wählen</translation>
    </message>
    <message>
        <source>Select type of Machine</source>
        <translation>Maschinentyp wählen</translation>
    </message>
    <message>
        <source>Select a path for saving file</source>
        <translation>Speicherort wählen</translation>
    </message>
    <message>
        <source>Print</source>
        <translation>Drucken</translation>
    </message>
    <message>
        <source>Supports Options</source>
        <translation>Stützen-Optionen</translation>
    </message>
    <message>
        <source>Feedback</source>
        <translation>Feedback</translation>
    </message>
    <message>
        <source>Set View</source>
        <translation>Ansicht festlegen</translation>
    </message>
    <message>
        <source>Warning</source>
        <translation>Warnung</translation>
    </message>
    <message>
        <source>Contact Us</source>
        <translation>Kontakt</translation>
    </message>
    <message>
        <source>&amp;File</source>
        <translation>&amp;Datei</translation>
    </message>
    <message>
        <source>&amp;Edit</source>
        <translation>&amp;Bearbeiten</translation>
    </message>
    <message>
        <source>&amp;Print</source>
        <translation>D&amp;rucken</translation>
    </message>
    <message>
        <source>&amp;View</source>
        <translation>&amp;Ansicht</translation>
    </message>
    <message>
        <source>&amp;Help</source>
        <translation>&amp;Hilfe</translation>
    </message>
    <message>
        <source>New Project</source>
        <translation>Neues Projekt</translation>
    </message>
    <message>
        <source>Save Project</source>
        <translation>Projekt speichern</translation>
    </message>
    <message>
        <source>Load File...</source>
        <translation>Datei laden...</translation>
    </message>
    <message>
        <source>Save As...</source>
        <translation>Speichern unter...</translation>
    </message>
    <message>
        <source>Examples</source>
        <translation>Beispiele</translation>
    </message>
    <message>
        <source>Recent Files</source>
        <translation>Zuletzt geöffnet</translation>
    </message>
    <message>
        <source>Clear recent files</source>
        <translation>Liste leeren</translation>
    </message>
    <message>
        <source>Quit</source>
        <translation>Beenden</translation>
    </message>
    <message>
        <source>Undo</source>
        <translation>Rückgängig</translation>
    </message>
    <message>
        <source>Redo</source>
        <translation>Wiederholen</translation>
    </message>
    <message>
        <source>Empty Undo-Stack</source>
        <translation>Rückgängig-Verlauf leeren</translation>
    </message>
    <message>
        <source>Select All</source>
        <translation>Alles auswählen</translation>
    </message>
    <message>
        <source>Duplicate</source>
        <translation>Duplizieren</translation>
    </message>
    <message>
        <source>Delete</source>
        <translation>Löschen</translation>
    </message>
    <message>
        <source>Auto Layout All</source>
        <translation>Alle automatisch anordnen</translation>
    </message>
    <message>
        <source>Mirror Models</source>
        <translation>Modelle spiegeln</translation>
    </message>
    <message>
        <source>Mirror X</source>
        <translation>An X spiegeln</translation>
    </message>
    <message>
        <source>Mirror Y</source>
        <translation>An Y spiegeln</translation>
    </message>
    <message>
        <source>Mirror Z</source>
        <translation>An Z spiegeln</translation>
    </message>
    <message>
        <source>Repair Models</source>
        <translation>Modelle reparieren</translation>
    </message>
    <message>
        <source>Supports</source>
        <translation>Stützen</translation>
    </message>
    <message>
        <source>Leading Hole</source>
        <translation>Ablaufloch</translation>
    </message>
    <message>
        <source>Extract Shell</source>
        <translation>Hülle extrahieren</translation>
    </message>
    <message>
        <source>Multi-Stacking</source>
        <translation>Mehrfach stapeln</translation>
    </message>
    <message>
        <source>Disconnect</source>
        <translation>Trennen</translation>
    </message>
    <message>
        <source>Machine Type</source>
        <translation>Maschinentyp</translation>
    </message>
    <message>
        <source>Perspective</source>
        <translation>Perspektivisch</translation>
    </message>
    <message>
        <source>Orthographic</source>
        <translation>Orthografisch</translation>
    </message>
    <message>
        <source>Home View</source>
        <translation>Startansicht</translation>
    </message>
    <message>
        <source>Top View</source>
        <translation>Draufsicht</translation>
    </message>
    <message>
        <source>Bottom View</source>
        <translation>Untersicht</translation>
    </message>
    <message>
        <source>Left View</source>
        <translation>Linke Seitenansicht</translation>
    </message>
    <message>
        <source>Right View</source>
        <translation>Rechte Seitenansicht</translation>
    </message>
    <message>
        <source>Front View</source>
        <translation>Vorderansicht</translation>
    </message>
    <message>
        <source>Back View</source>
        <translation>Rückansicht</translation>
    </message>
    <message>
        <source>Show Model Outline</source>
        <translation>Modellumriss anzeigen</translation>
    </message>
    <message>
        <source>Show Model Slice Outline</source>
        <translation>Schnittkontur des Modells anzeigen</translation>
    </message>
    <message>
        <source>Show Steep Overhang</source>
        <translation>Steile Überhänge anzeigen</translation>
    </message>
    <message>
        <source>Show Support Points Only</source>
        <translation>Nur Stützpunkte anzeigen</translation>
    </message>
    <message>
        <source>Enable/Disable</source>
        <translation>Ein/Aus</translation>
    </message>
    <message>
        <source>Set Overhang Threshold</source>
        <translation>Überhang-Schwellwert festlegen</translation>
    </message>
    <message>
        <source>Help Contents</source>
        <translation>Hilfeinhalt</translation>
    </message>
    <message>
        <source>First Run Wizard</source>
        <translation>Einführungsassistent</translation>
    </message>
    <message>
        <source>Model Sharing</source>
        <translation>Modelle teilen</translation>
    </message>
    <message>
        <source>Load</source>
        <translation>Laden</translation>
    </message>
    <message>
        <source>View</source>
        <translation>Ansicht</translation>
    </message>
    <message>
        <source>Move</source>
        <translation>Bewegen</translation>
    </message>
    <message>
        <source>Rotate</source>
        <translation>Drehen</translation>
    </message>
    <message>
        <source>Scale</source>
        <translation>Skalieren</translation>
    </message>
    <message>
        <source>Cut</source>
        <translation>Schneiden</translation>
    </message>
    <message>
        <source>Reset</source>
        <translation>Zurücksetzen</translation>
    </message>
    <message>
        <source>On Platform</source>
        <translation>Auf die Plattform</translation>
    </message>
    <message>
        <source>On Platform Separately</source>
        <translation>Einzeln auf die Plattform</translation>
    </message>
    <message>
        <source>Center</source>
        <translation>Zentrieren</translation>
    </message>
    <message>
        <source>Inches-&gt;mm</source>
        <translation>Zoll-&gt;mm</translation>
    </message>
    <message>
        <source>mm-&gt;Inches</source>
        <translation>mm-&gt;Zoll</translation>
    </message>
    <message>
        <source>Maximun</source>
        <translation>Maximum</translation>
    </message>
    <message>
        <source>Start Cut</source>
        <translation>Schnitt starten</translation>
    </message>
    <message>
        <source>Use Right Extruder</source>
        <translation>Rechten Extruder verwenden</translation>
    </message>
    <message>
        <source>Use Left Extruder</source>
        <translation>Linken Extruder verwenden</translation>
    </message>
    <message>
        <source>Abort</source>
        <translation>Abbrechen</translation>
    </message>
    <message>
        <source>Back</source>
        <translation>Zurück</translation>
    </message>
    <message>
        <source>Add</source>
        <translation>Anfügen</translation>
    </message>
    <message>
        <source>Edit</source>
        <translation>Ändern</translation>
    </message>
    <message>
        <source>Model Select</source>
        <translation>Auswahl</translation>
    </message>
    <message>
        <source>Auto Supports</source>
        <translation>Automatische Stützen</translation>
    </message>
    <message>
        <source>Clear Supports</source>
        <translation>Stützen entfernen</translation>
    </message>
    <message>
        <source>Split Holes</source>
        <translation>Löcher einarbeiten</translation>
    </message>
    <message>
        <source>Clear Holes</source>
        <translation>Löcher entfernen</translation>
    </message>
    <message>
        <source>Layer Operators</source>
        <translation>Ebenen verwalten</translation>
    </message>
    <message>
        <source>Brackets Options</source>
        <translation>Sockel-Optionen</translation>
    </message>
    <message>
        <source>Clear Posts</source>
        <translation>Pfosten entfernen</translation>
    </message>
    <message>
        <source>Add/Delete</source>
        <translation>Anfügen / Löschen</translation>
    </message>
    <message>
        <source>Done</source>
        <translation>Fertig</translation>
    </message>
    <message>
        <source>Repair model</source>
        <translation>Modell reparieren</translation>
    </message>
    <message>
        <source>Delete model</source>
        <translation>Modell löschen</translation>
    </message>
    <message>
        <source>Ignore</source>
        <translation>Ignorieren</translation>
    </message>
    <message>
        <source>Save As New</source>
        <translation>Als neu speichern</translation>
    </message>
    <message>
        <source>Remove</source>
        <translation>Entfernen</translation>
    </message>
    <message>
        <source>Save Configuration</source>
        <translation>Konfiguration speichern</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Abbrechen</translation>
    </message>
    <message>
        <source>Connect</source>
        <translation>Verbinden</translation>
    </message>
    <message>
        <source>Continue</source>
        <translation>Weiter</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Rescan</source>
        <translation>Erneut suchen</translation>
    </message>
    <message>
        <source>Restore Defaults</source>
        <translation>Standardwerte</translation>
    </message>
    <message>
        <source>Skip This Version</source>
        <translation>Diese Version überspringen</translation>
    </message>
    <message>
        <source>Submit</source>
        <translation>Senden</translation>
    </message>
    <message>
        <source>More Options &gt;&gt;</source>
        <translation>Weitere Optionen &gt;&gt;</translation>
    </message>
    <message>
        <source>Draw With Mouse</source>
        <translation>Mit der Maus zeichnen</translation>
    </message>
    <message>
        <source>Plane X</source>
        <translation>Ebene X</translation>
    </message>
    <message>
        <source>Plane Y</source>
        <translation>Ebene Y</translation>
    </message>
    <message>
        <source>Plane Z</source>
        <translation>Ebene Z</translation>
    </message>
    <message>
        <source>Keep parts in place</source>
        <translation>Teile an ihrer Stelle lassen</translation>
    </message>
    <message>
        <source>Estimated Print Time</source>
        <translation>Geschätzte Druckzeit</translation>
    </message>
    <message>
        <source>Estimated Material</source>
        <translation>Geschätzter Materialbedarf</translation>
    </message>
    <message>
        <source>Hours</source>
        <translation>Stunden</translation>
    </message>
    <message>
        <source>Minutes</source>
        <translation>Minuten</translation>
    </message>
    <message>
        <source>Millilitre</source>
        <translation>Milliliter</translation>
    </message>
    <message>
        <source>Machine Status</source>
        <translation>Maschinenstatus</translation>
    </message>
    <message>
        <source>Ready</source>
        <translation>Bereit</translation>
    </message>
    <message>
        <source>Busy</source>
        <translation>Beschäftigt</translation>
    </message>
    <message>
        <source>Preheat</source>
        <translation>Vorheizen</translation>
    </message>
    <message>
        <source>Printing</source>
        <translation>Druckt</translation>
    </message>
    <message>
        <source>Paused</source>
        <translation>Angehalten</translation>
    </message>
    <message>
        <source>Homing</source>
        <translation>Referenzfahrt</translation>
    </message>
    <message>
        <source>Print Progress</source>
        <translation>Druckfortschritt</translation>
    </message>
    <message>
        <source>Print Controls</source>
        <translation>Drucksteuerung</translation>
    </message>
    <message>
        <source>Pause</source>
        <translation>Pausieren</translation>
    </message>
    <message>
        <source>Cutting model...</source>
        <translation>Modell wird geschnitten...</translation>
    </message>
    <message>
        <source>Spliting holes...</source>
        <translation>Löcher werden eingearbeitet...</translation>
    </message>
    <message>
        <source>Generating support structures...</source>
        <translation>Stützstrukturen werden erzeugt...</translation>
    </message>
    <message>
        <source>Preprocessing for adding supports...</source>
        <translation>Stützen werden vorbereitet...</translation>
    </message>
    <message>
        <source>Extracting shells of selected models...</source>
        <translation>Hüllen der gewählten Modelle werden extrahiert...</translation>
    </message>
    <message>
        <source>Loading file</source>
        <translation>Datei wird geladen</translation>
    </message>
    <message>
        <source>Saving file</source>
        <translation>Datei wird gespeichert</translation>
    </message>
    <message>
        <source>Streaming printing file...</source>
        <translation>Druckdatei wird übertragen...</translation>
    </message>
    <message>
        <source>Slicing model...</source>
        <translation>Modell wird gesliced...</translation>
    </message>
    <message>
        <source>Repairing model...</source>
        <translation>Modell wird repariert...</translation>
    </message>
    <message>
        <source>Connect Mode</source>
        <translation>Verbindungsart</translation>
    </message>
    <message>
        <source>Select Machine</source>
        <translation>Maschine wählen</translation>
    </message>
    <message>
        <source>Select Serial</source>
        <translation>Seriellen Anschluss wählen</translation>
    </message>
    <message>
        <source>IP Address (port)</source>
        <translation>IP-Adresse (Port)</translation>
    </message>
    <message>
        <source>Ethernet</source>
        <translation>Ethernet</translation>
    </message>
    <message>
        <source>I want to</source>
        <translation>Ich möchte</translation>
    </message>
    <message>
        <source>Preview</source>
        <translation>Vorschau</translation>
    </message>
    <message>
        <source>Print When Slice Done</source>
        <translation>Nach dem Slicen drucken</translation>
    </message>
    <message>
        <source>Material Type</source>
        <translation>Materialtyp</translation>
    </message>
    <message>
        <source>Operation</source>
        <translation>Vorgang</translation>
    </message>
    <message>
        <source>Enter a name for the new material</source>
        <translation>Namen für das neue Material eingeben</translation>
    </message>
    <message>
        <source>Layer Height</source>
        <translation>Schichthöhe</translation>
    </message>
    <message>
        <source>Exposure Time</source>
        <translation>Belichtungszeit</translation>
    </message>
    <message>
        <source>Base Time</source>
        <translation>Basiszeit</translation>
    </message>
    <message>
        <source>Attach Layer</source>
        <translation>Haftschichten</translation>
    </message>
    <message>
        <source>Attach Time</source>
        <translation>Haftzeit</translation>
    </message>
    <message>
        <source>Gradual Time Layers</source>
        <translation>Übergangsschichten</translation>
    </message>
    <message>
        <source>Size Adjust</source>
        <translation>Größenanpassung</translation>
    </message>
    <message>
        <source>X Adjust</source>
        <translation>X-Anpassung</translation>
    </message>
    <message>
        <source>Y Adjust</source>
        <translation>Y-Anpassung</translation>
    </message>
    <message>
        <source>Outline Compensation</source>
        <translation>Konturkompensation</translation>
    </message>
    <message>
        <source>Infill</source>
        <translation>Füllung</translation>
    </message>
    <message>
        <source>Fill Density</source>
        <translation>Fülldichte</translation>
    </message>
    <message>
        <source>Shell Thickness</source>
        <translation>Wandstärke</translation>
    </message>
    <message>
        <source>Infill Thickness</source>
        <translation>Füllungsstärke</translation>
    </message>
    <message>
        <source>Hollow Base</source>
        <translation>Hohler Boden</translation>
    </message>
    <message>
        <source>Light Intensity</source>
        <translation>Lichtintensität</translation>
    </message>
    <message>
        <source>Raft</source>
        <translation>Raft</translation>
    </message>
    <message>
        <source>Mode</source>
        <translation>Modus</translation>
    </message>
    <message>
        <source>Base Mode</source>
        <translation>Basismodus</translation>
    </message>
    <message>
        <source>Bevel Edge</source>
        <translation>Abgeschrägte Kante</translation>
    </message>
    <message>
        <source>Shape</source>
        <translation>Form</translation>
    </message>
    <message>
        <source>Rectangle</source>
        <translation>Rechteck</translation>
    </message>
    <message>
        <source>Projection of Models</source>
        <translation>Projektion der Modelle</translation>
    </message>
    <message>
        <source>Thickness</source>
        <translation>Dicke</translation>
    </message>
    <message>
        <source>Others</source>
        <translation>Sonstiges</translation>
    </message>
    <message>
        <source>Space Between Support And Model</source>
        <translation>Abstand zwischen Stütze und Modell</translation>
    </message>
    <message>
        <source>Supports Type</source>
        <translation>Stützentyp</translation>
    </message>
    <message>
        <source>Columnar</source>
        <translation>Säulenförmig</translation>
    </message>
    <message>
        <source>Select Profile</source>
        <translation>Profil wählen</translation>
    </message>
    <message>
        <source>Enter a name for the new profile</source>
        <translation>Namen für das neue Profil eingeben</translation>
    </message>
    <message>
        <source>General</source>
        <translation>Allgemein</translation>
    </message>
    <message>
        <source>Overhang Threshold</source>
        <translation>Überhang-Schwellwert</translation>
    </message>
    <message>
        <source>Raise Height</source>
        <translation>Anhebehöhe</translation>
    </message>
    <message>
        <source>Cross Connection</source>
        <translation>Querverbindung</translation>
    </message>
    <message>
        <source>Y-shaped Connection</source>
        <translation>Y-Verbindung</translation>
    </message>
    <message>
        <source>Post Size</source>
        <translation>Pfostengröße</translation>
    </message>
    <message>
        <source>Tip Diameter</source>
        <translation>Spitzendurchmesser</translation>
    </message>
    <message>
        <source>Tip Angle</source>
        <translation>Spitzenwinkel</translation>
    </message>
    <message>
        <source>Post Diameter</source>
        <translation>Pfostendurchmesser</translation>
    </message>
    <message>
        <source>Post Space</source>
        <translation>Pfostenabstand</translation>
    </message>
    <message>
        <source>Base Diameter</source>
        <translation>Fußdurchmesser</translation>
    </message>
    <message>
        <source>Base Height</source>
        <translation>Fußhöhe</translation>
    </message>
    <message>
        <source>Trunk Size</source>
        <translation>Stammgröße</translation>
    </message>
    <message>
        <source>Trunk Diameter</source>
        <translation>Stammdurchmesser</translation>
    </message>
    <message>
        <source>Trunk Base Diameter</source>
        <translation>Stammfußdurchmesser</translation>
    </message>
    <message>
        <source>Trunk Base Height</source>
        <translation>Stammfußhöhe</translation>
    </message>
    <message>
        <source>Enable Tip Ball</source>
        <translation>Spitzenkugel aktivieren</translation>
    </message>
    <message>
        <source>Enable</source>
        <translation>Aktivieren</translation>
    </message>
    <message>
        <source>Disable</source>
        <translation>Deaktivieren</translation>
    </message>
    <message>
        <source>Tip Ball Diameter</source>
        <translation>Kugeldurchmesser</translation>
    </message>
    <message>
        <source>Bottom Support Only</source>
        <translation>Nur Bodenstützen</translation>
    </message>
    <message>
        <source>Bottom Thickness</source>
        <translation>Bodendicke</translation>
    </message>
    <message>
        <source>Exterior Only</source>
        <translation>Nur außen</translation>
    </message>
    <message>
        <source>&lt;different values&gt;</source>
        <translation>&lt;verschiedene Werte&gt;</translation>
    </message>
    <message>
        <source>Platform</source>
        <translation>Plattform</translation>
    </message>
    <message>
        <source>Platform Height</source>
        <translation>Plattformhöhe</translation>
    </message>
    <message>
        <source>Platform Thickness</source>
        <translation>Plattformdicke</translation>
    </message>
    <message>
        <source>Platform Shape</source>
        <translation>Plattformform</translation>
    </message>
    <message>
        <source>Hexgon Hollow</source>
        <translation>Sechseck hohl</translation>
    </message>
    <message>
        <source>Solid</source>
        <translation>Massiv</translation>
    </message>
    <message>
        <source>Post</source>
        <translation>Pfosten</translation>
    </message>
    <message>
        <source>Top Diameter</source>
        <translation>Oberer Durchmesser</translation>
    </message>
    <message>
        <source>Top Height</source>
        <translation>Obere Höhe</translation>
    </message>
    <message>
        <source>Bottom Diameter</source>
        <translation>Unterer Durchmesser</translation>
    </message>
    <message>
        <source>Bottom Height</source>
        <translation>Untere Höhe</translation>
    </message>
    <message>
        <source>Cylinder</source>
        <translation>Zylinder</translation>
    </message>
    <message>
        <source>Frustum</source>
        <translation>Kegelstumpf</translation>
    </message>
    <message>
        <source>Cuboid</source>
        <translation>Quader</translation>
    </message>
    <message>
        <source>Hole Depth</source>
        <translation>Lochtiefe</translation>
    </message>
    <message>
        <source>Hole Diameter</source>
        <translation>Lochdurchmesser</translation>
    </message>
    <message>
        <source>Hole Size</source>
        <translation>Lochgröße</translation>
    </message>
    <message>
        <source>Restrict Hole Direction</source>
        <translation>Lochrichtung einschränken</translation>
    </message>
    <message>
        <source>Hole Direction</source>
        <translation>Lochrichtung</translation>
    </message>
    <message>
        <source>Not Restricted</source>
        <translation>Nicht eingeschränkt</translation>
    </message>
    <message>
        <source>Vertical</source>
        <translation>Vertikal</translation>
    </message>
    <message>
        <source>Horizontal</source>
        <translation>Horizontal</translation>
    </message>
    <message>
        <source>X-Axis</source>
        <translation>X-Achse</translation>
    </message>
    <message>
        <source>Y-Axis</source>
        <translation>Y-Achse</translation>
    </message>
    <message>
        <source>Precision</source>
        <translation>Genauigkeit</translation>
    </message>
    <message>
        <source>Add New Layer</source>
        <translation>Neue Ebene hinzufügen</translation>
    </message>
    <message>
        <source>Delete Current Layer</source>
        <translation>Aktuelle Ebene löschen</translation>
    </message>
    <message>
        <source>Copy Current Layer</source>
        <translation>Aktuelle Ebene kopieren</translation>
    </message>
    <message>
        <source>Add/Delete Layer Height</source>
        <translation>Schichthöhe hinzufügen/löschen</translation>
    </message>
    <message>
        <source>Add Layer Height</source>
        <translation>Schichthöhe hinzufügen</translation>
    </message>
    <message>
        <source>Delete Layer Height</source>
        <translation>Schichthöhe löschen</translation>
    </message>
    <message>
        <source>Auto layout newly-imported model</source>
        <translation>Neu geladene Modelle automatisch anordnen</translation>
    </message>
    <message>
        <source>Check for Updates after start up</source>
        <translation>Beim Start nach Updates suchen</translation>
    </message>
    <message>
        <source>Yes</source>
        <translation>Ja</translation>
    </message>
    <message>
        <source>No</source>
        <translation>Nein</translation>
    </message>
    <message>
        <source>Font Size</source>
        <translation>Schriftgröße</translation>
    </message>
    <message>
        <source>Language</source>
        <translation>Sprache</translation>
    </message>
    <message>
        <source>Large</source>
        <translation>Groß</translation>
    </message>
    <message>
        <source>Middle</source>
        <translation>Mittel</translation>
    </message>
    <message>
        <source>Small</source>
        <translation>Klein</translation>
    </message>
    <message>
        <source>Version</source>
        <translation>Version</translation>
    </message>
    <message>
        <source>Bits</source>
        <translation>Bit</translation>
    </message>
    <message>
        <source>Free software under the GNU General Public License, version 3 or later.</source>
        <translation>Freie Software unter der GNU General Public License, Version 3 oder später.</translation>
    </message>
    <message>
        <source>Change Logs</source>
        <translation>Änderungsprotokoll</translation>
    </message>
    <message>
        <source>Title</source>
        <translation>Titel</translation>
    </message>
    <message>
        <source>Suggestion</source>
        <translation>Vorschlag</translation>
    </message>
    <message>
        <source>Problem</source>
        <translation>Problem</translation>
    </message>
    <message>
        <source>Feedback Content</source>
        <translation>Inhalt</translation>
    </message>
    <message>
        <source>Attachments</source>
        <translation>Anhänge</translation>
    </message>
    <message>
        <source>Send log files</source>
        <translation>Protokolldateien senden</translation>
    </message>
    <message>
        <source>Your Email</source>
        <translation>Ihre E-Mail</translation>
    </message>
    <message>
        <source>Choose attached files</source>
        <translation>Anhänge wählen</translation>
    </message>
    <message>
        <source>Sending feedback now...</source>
        <translation>Feedback wird gesendet...</translation>
    </message>
    <message>
        <source>Checking network connection...</source>
        <translation>Netzwerkverbindung wird geprüft...</translation>
    </message>
    <message>
        <source>Quorane user support, at your service.</source>
        <translation>Der Quorane-Kundendienst ist für Sie da.</translation>
    </message>
    <message>
        <source>Website</source>
        <translation>Website</translation>
    </message>
    <message>
        <source>Email</source>
        <translation>E-Mail</translation>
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
        <translation>Quorane 3D-Druck</translation>
    </message>
    <message>
        <source>Checking for Updates...</source>
        <translation>Suche nach Updates...</translation>
    </message>
    <message>
        <source>Don&apos;t show this message again</source>
        <translation>Diese Meldung nicht mehr anzeigen</translation>
    </message>
    <message>
        <source>Please select the machine type first. You can change the machine type via [Print]-&gt;[Machine Type] on the menu bar.</source>
        <translation>Bitte zuerst den Maschinentyp wählen. Sie können ihn jederzeit im Menü über [Drucken]-&gt;[Maschinentyp] ändern.</translation>
    </message>
    <message>
        <source>No Models Selected, Select a Model to Edit It.</source>
        <translation>Kein Modell ausgewählt. Wählen Sie ein Modell, um es zu bearbeiten.</translation>
    </message>
    <message>
        <source>Surface to Platform</source>
        <translation>Fläche auf Plattform</translation>
    </message>
    <message>
        <source>Rotate Separately</source>
        <translation>Einzeln drehen</translation>
    </message>
    <message>
        <source>Space Between Models</source>
        <translation>Abstand zwischen Modellen</translation>
    </message>
    <message>
        <source>Place taller models in the middle</source>
        <translation>Höhere Modelle in die Mitte stellen</translation>
    </message>
    <message>
        <source>Uniform Scaling</source>
        <translation>Gleichmäßig skalieren</translation>
    </message>
    <message>
        <source>Something went wrong during generating supports!</source>
        <translation>Beim Erzeugen der Stützen ist ein Fehler aufgetreten!</translation>
    </message>
    <message>
        <source>An error occurred while accessing the server.</source>
        <translation>Beim Zugriff auf den Server ist ein Fehler aufgetreten.</translation>
    </message>
    <message>
        <source>Once cleared, you cannot undo or redo the previous steps. Are you sure to clear undo stack?</source>
        <translation>Nach dem Leeren lassen sich die bisherigen Schritte nicht mehr rückgängig machen oder wiederholen. Rückgängig-Verlauf wirklich leeren?</translation>
    </message>
    <message>
        <source>Do you want to abort printing?</source>
        <translation>Möchten Sie den Druck abbrechen?</translation>
    </message>
    <message>
        <source>Saving file task is in progress, do you want to abort it?</source>
        <translation>Die Datei wird gerade gespeichert. Möchten Sie das Speichern abbrechen?</translation>
    </message>
    <message>
        <source>Slice task is in progress, do you want to abort it?</source>
        <translation>Das Slicen läuft gerade. Möchten Sie es abbrechen?</translation>
    </message>
    <message>
        <source>Print task is in progress, do you want to abort it?</source>
        <translation>Der Druck läuft gerade. Möchten Sie ihn abbrechen?</translation>
    </message>
    <message>
        <source>Do you want to disconnect machine?</source>
        <translation>Möchten Sie die Verbindung zur Maschine trennen?</translation>
    </message>
    <message>
        <source>If the model with supports or holes extracts shell successfully, the supports and holes will be removed. Are you sure you would do that?</source>
        <translation>Wird die Hülle eines Modells mit Stützen oder Löchern extrahiert, werden die Stützen und Löcher entfernt. Möchten Sie das wirklich?</translation>
    </message>
    <message>
        <source>The file %1 already exists. Do you want to overwrite it?</source>
        <translation>Die Datei %1 existiert bereits. Möchten Sie sie überschreiben?</translation>
    </message>
    <message>
        <source>If the model with holes information is saved as %1, the part will be saved without the holes information. Are you sure you would do that?</source>
        <translation>Wird ein Modell mit Löchern als %1 gespeichert, werden die Löcher nicht mitgespeichert. Möchten Sie das wirklich?</translation>
    </message>
    <message>
        <source>If the model with supports is saved as %1, Quendralix will not able to distinguish between the original model and the support after being reloaded, which may decrease the printing quality. Are you sure you would do that?</source>
        <translation>Wird ein Modell mit Stützen als %1 gespeichert, kann Quendralix nach dem erneuten Laden Modell und Stützen nicht mehr unterscheiden, was die Druckqualität mindern kann. Möchten Sie das wirklich?</translation>
    </message>
    <message>
        <source>Auto Supports will delete current supports, sure to continue?</source>
        <translation>Automatische Stützen löschen die vorhandenen Stützen. Trotzdem fortfahren?</translation>
    </message>
    <message>
        <source>Are you Sure to remove material &quot;%1&quot;?</source>
        <translation>Material „%1“ wirklich entfernen?</translation>
    </message>
    <message>
        <source>Are you Sure to remove profile &quot;%1&quot;?</source>
        <translation>Profil „%1“ wirklich entfernen?</translation>
    </message>
    <message>
        <source>Network error!</source>
        <translation>Netzwerkfehler!</translation>
    </message>
    <message>
        <source>Connect failed!</source>
        <translation>Verbindung fehlgeschlagen!</translation>
    </message>
    <message>
        <source>Something went wrong during Cutting model!</source>
        <translation>Beim Schneiden des Modells ist ein Fehler aufgetreten!</translation>
    </message>
    <message>
        <source>The name length of %1 reaches the 36-byte limit, please shorten the length and reload the file before printing.</source>
        <translation>Der Name von %1 erreicht die Grenze von 36 Byte. Bitte kürzen Sie ihn und laden Sie die Datei vor dem Drucken erneut.</translation>
    </message>
    <message>
        <source>The file name is over 36 bytes to send to 3D printer by USB or Wi-Fi connection. shorten the name to %1?</source>
        <translation>Der Dateiname ist für die Übertragung per USB oder WLAN an den 3D-Drucker länger als 36 Byte. Namen auf %1 kürzen?</translation>
    </message>
    <message>
        <source>The printing file is out of the print range, the printer cannot print it. </source>
        <translation>Die Druckdatei liegt außerhalb des Druckbereichs, der Drucker kann sie nicht drucken.</translation>
    </message>
    <message>
        <source>Invalid material name entered.</source>
        <translation>Ungültiger Materialname.</translation>
    </message>
    <message>
        <source>Invalid profile name entered.</source>
        <translation>Ungültiger Profilname.</translation>
    </message>
    <message>
        <source>Load file failed</source>
        <translation>Laden der Datei fehlgeschlagen</translation>
    </message>
    <message>
        <source>Not support open multiple files once a time, except that file type is STL or OBJ or 3MF or SLC.</source>
        <translation>Mehrere Dateien auf einmal lassen sich nur öffnen, wenn es STL-, OBJ-, 3MF- oder SLC-Dateien sind.</translation>
    </message>
    <message>
        <source>Machine is busy, pending...</source>
        <translation>Maschine ist beschäftigt, bitte warten...</translation>
    </message>
    <message>
        <source>Somthing went wrong during Spliting Holes!</source>
        <translation>Beim Einarbeiten der Löcher ist ein Fehler aufgetreten!</translation>
    </message>
    <message>
        <source>A material with this name already exists.</source>
        <translation>Ein Material mit diesem Namen existiert bereits.</translation>
    </message>
    <message>
        <source>Errors has occured to the model. You can</source>
        <translation>Das Modell enthält Fehler. Sie können</translation>
    </message>
    <message>
        <source>Model is out of print maximum size after size adjusting , do you want to continue slicing?</source>
        <translation>Nach der Größenanpassung überschreitet das Modell die maximale Druckgröße. Trotzdem slicen?</translation>
    </message>
    <message>
        <source>This model is off the platform, do you want to put it on the platform?</source>
        <translation>Dieses Modell liegt nicht auf der Plattform. Möchten Sie es auf die Plattform setzen?</translation>
    </message>
    <message>
        <source>Models are off the platform, do you want to continue slicing?</source>
        <translation>Modelle liegen nicht auf der Plattform. Trotzdem slicen?</translation>
    </message>
    <message>
        <source>Over-heighted after adding raft, are you sure to continue slicing?</source>
        <translation>Mit dem Raft ist das Modell zu hoch. Trotzdem slicen?</translation>
    </message>
    <message>
        <source>No available cut plane. Draw a plane with your mouse first and then use the Cut function.</source>
        <translation>Keine Schnittebene vorhanden. Zeichnen Sie zuerst eine Ebene mit der Maus und verwenden Sie dann die Schneidefunktion.</translation>
    </message>
    <message>
        <source>No machine available.</source>
        <translation>Keine Maschine verfügbar.</translation>
    </message>
    <message>
        <source>File missing or can&apos;t find any application to open the %1 file.</source>
        <translation>Die Datei fehlt oder es gibt kein Programm, das die Datei %1 öffnen kann.</translation>
    </message>
    <message>
        <source>Out of memory!</source>
        <translation>Nicht genügend Arbeitsspeicher!</translation>
    </message>
    <message>
        <source>Out of memory! You can have a try by clicking [Edit]--[Clear Undo-Stack] to release memory.</source>
        <translation>Nicht genügend Arbeitsspeicher! Versuchen Sie, mit [Bearbeiten]--[Rückgängig-Verlauf leeren] Speicher freizugeben.</translation>
    </message>
    <message>
        <source>A profile with this name already exists.</source>
        <translation>Ein Profil mit diesem Namen existiert bereits.</translation>
    </message>
    <message>
        <source>Whether to delete the added support before supporting automatically?</source>
        <translation>Sollen die hinzugefügten Stützen vor dem automatischen Stützen gelöscht werden?</translation>
    </message>
    <message>
        <source>Save changes to this file before closing?</source>
        <translation>Änderungen an dieser Datei vor dem Schließen speichern?</translation>
    </message>
    <message>
        <source>Save supports to this file now?</source>
        <translation>Stützen jetzt in dieser Datei speichern?</translation>
    </message>
    <message>
        <source>The model has been repaired.</source>
        <translation>Das Modell wurde repariert.</translation>
    </message>
    <message>
        <source>An error occurs when preprocessing for adding supports.</source>
        <translation>Bei der Vorbereitung der Stützen ist ein Fehler aufgetreten.</translation>
    </message>
    <message>
        <source>An error occurs when extracting shells of selected models.</source>
        <translation>Beim Extrahieren der Hüllen der gewählten Modelle ist ein Fehler aufgetreten.</translation>
    </message>
    <message>
        <source>Failed to remove file %1. Try again with a different file name.</source>
        <translation>Die Datei %1 konnte nicht entfernt werden. Versuchen Sie es mit einem anderen Dateinamen.</translation>
    </message>
    <message>
        <source>Something went wrong during repairing model!</source>
        <translation>Beim Reparieren des Modells ist ein Fehler aufgetreten!</translation>
    </message>
    <message>
        <source>Save file failed</source>
        <translation>Speichern der Datei fehlgeschlagen</translation>
    </message>
    <message>
        <source>There&apos;s nothing in scene, load a model and click Print again.</source>
        <translation>Die Szene ist leer. Laden Sie ein Modell und klicken Sie erneut auf Drucken.</translation>
    </message>
    <message>
        <source>Something went wrong during sending printing file!</source>
        <translation>Beim Senden der Druckdatei ist ein Fehler aufgetreten!</translation>
    </message>
    <message>
        <source>Something went wrong during slicing!</source>
        <translation>Beim Slicen ist ein Fehler aufgetreten!</translation>
    </message>
    <message>
        <source>You are running the latest version of Quendralix.</source>
        <translation>Sie verwenden die neueste Version von Quendralix.</translation>
    </message>
    <message>
        <source>A new version of Quendralix is available, would you like to download?</source>
        <translation>Eine neue Version von Quendralix ist verfügbar. Möchten Sie sie herunterladen?</translation>
    </message>
    <message>
        <source>Support structures generation finished.</source>
        <translation>Die Stützstrukturen wurden erzeugt.</translation>
    </message>
    <message>
        <source>Last task is in progress, pending...</source>
        <translation>Die vorige Aufgabe läuft noch, bitte warten...</translation>
    </message>
    <message>
        <source>Printer&apos;s TF card is out of space.</source>
        <translation>Die TF-Karte des Druckers ist voll.</translation>
    </message>
    <message>
        <source>Unknown error!</source>
        <translation>Unbekannter Fehler!</translation>
    </message>
    <message>
        <source>The VGA card can only support old versions of OpenGL. You are suggested updating the driver so that it can support OpenGL 2.1 or above.</source>
        <translation>Die Grafikkarte unterstützt nur alte OpenGL-Versionen. Bitte aktualisieren Sie den Treiber, damit OpenGL 2.1 oder neuer unterstützt wird.</translation>
    </message>
    <message>
        <source>Modle with supports cannot support function of Surface to Platform.</source>
        <translation>Bei Modellen mit Stützen ist „Fläche auf Plattform“ nicht möglich.</translation>
    </message>
    <message>
        <source>Shell extraction succeed!</source>
        <translation>Hülle erfolgreich extrahiert!</translation>
    </message>
    <message>
        <source>The parameter of &quot;Raise Height&quot; has been modified. The existing support needs to be deleted before supporting automatically. Do you want to continue?</source>
        <translation>Der Wert „Anhebehöhe“ wurde geändert. Die vorhandenen Stützen müssen vor dem automatischen Stützen gelöscht werden. Möchten Sie fortfahren?</translation>
    </message>
    <message>
        <source>Feedback title can not be blank.</source>
        <translation>Der Titel darf nicht leer sein.</translation>
    </message>
    <message>
        <source>Feedback content can not be blank.</source>
        <translation>Der Inhalt darf nicht leer sein.</translation>
    </message>
    <message>
        <source>Feedback title is too long, can not exceed %1 byte.</source>
        <translation>Der Titel ist zu lang: höchstens %1 Byte.</translation>
    </message>
    <message>
        <source>Feedback content is too long, can not exceed %1 byte.</source>
        <translation>Der Inhalt ist zu lang: höchstens %1 Byte.</translation>
    </message>
    <message>
        <source>Can not attach more than %1 file.</source>
        <translation>Es können höchstens %1 Dateien angehängt werden.</translation>
    </message>
    <message>
        <source>Size of attached file can not exceed %1M.</source>
        <translation>Angehängte Dateien dürfen höchstens %1 MB groß sein.</translation>
    </message>
    <message>
        <source>Errors occurred while sending feedback.</source>
        <translation>Beim Senden des Feedbacks sind Fehler aufgetreten.</translation>
    </message>
    <message>
        <source>Thank you for your valuable suggestion, we will make improvements according to your suggestion.</source>
        <translation>Vielen Dank für Ihren wertvollen Vorschlag. Wir werden ihn bei unseren Verbesserungen berücksichtigen.</translation>
    </message>
    <message>
        <source>Are you sure to terminate sending feedback?</source>
        <translation>Senden des Feedbacks wirklich abbrechen?</translation>
    </message>
    <message>
        <source>You can change the machine type via [Print]-&gt;[Machine Type] on the menu bar.</source>
        <translation>Sie können den Maschinentyp im Menü über [Drucken]-&gt;[Maschinentyp] ändern.</translation>
    </message>
    <message>
        <source>Double click surface to touch build platform.</source>
        <translation>Doppelklick auf eine Fläche legt sie auf die Bauplattform.</translation>
    </message>
    <message>
        <source>Select this option to make each model rotate about its center.</source>
        <translation>Mit dieser Option dreht sich jedes Modell um seinen eigenen Mittelpunkt.</translation>
    </message>
    <message>
        <source>File loaded only in part</source>
        <translation>Datei nur teilweise geladen</translation>
    </message>
    <message>
        <source>The file does not exist.</source>
        <translation>Die Datei existiert nicht.</translation>
    </message>
    <message>
        <source>This is a folder, not a file.</source>
        <translation>Dies ist ein Ordner, keine Datei.</translation>
    </message>
    <message>
        <source>The file is empty.</source>
        <translation>Die Datei ist leer.</translation>
    </message>
    <message>
        <source>You have no permission to read this file.</source>
        <translation>Sie haben keine Berechtigung, diese Datei zu lesen.</translation>
    </message>
    <message>
        <source>The file cannot be read.</source>
        <translation>Die Datei kann nicht gelesen werden.</translation>
    </message>
    <message>
        <source>The file is damaged: it was cut short and holds %1 of the %2 triangles its header names.</source>
        <translation>Die Datei ist beschädigt: Sie wurde abgeschnitten und enthält %1 der %2 Dreiecke, die ihr Dateikopf angibt.</translation>
    </message>
    <message>
        <source>The file is damaged: it was cut short inside a facet; %1 of its %2 facets are whole.</source>
        <translation>Die Datei ist beschädigt: Sie endet mitten in einer Facette; %1 ihrer %2 Facetten sind vollständig.</translation>
    </message>
    <message>
        <source>The file is damaged: %1 of its %2 triangles name vertices the file does not hold.</source>
        <translation>Die Datei ist beschädigt: %1 ihrer %2 Dreiecke verweisen auf Eckpunkte, die die Datei nicht enthält.</translation>
    </message>
    <message>
        <source>The 3MF package cannot be read: %1</source>
        <translation>Das 3MF-Paket kann nicht gelesen werden: %1</translation>
    </message>
    <message>
        <source>The 3MF package lacks its model part %1.</source>
        <translation>Dem 3MF-Paket fehlt sein Modellteil %1.</translation>
    </message>
    <message>
        <source>The 3MF package holds no usable mesh.</source>
        <translation>Das 3MF-Paket enthält kein verwendbares Netz.</translation>
    </message>
    <message>
        <source>%1 of its %2 objects hold no usable mesh and were left out.</source>
        <translation>%1 seiner %2 Objekte enthalten kein verwendbares Netz und wurden ausgelassen.</translation>
    </message>
    <message>
        <source>The file is not in %1 format: it has no valid header.</source>
        <translation>Die Datei ist nicht im %1-Format: Sie hat keinen gültigen Dateikopf.</translation>
    </message>
    <message>
        <source>The file is not in %1 format: it holds no facets.</source>
        <translation>Die Datei ist nicht im %1-Format: Sie enthält keine Facetten.</translation>
    </message>
    <message>
        <source>The file is not in %1 format: it holds no vertices.</source>
        <translation>Die Datei ist nicht im %1-Format: Sie enthält keine Eckpunkte.</translation>
    </message>
    <message>
        <source>The file is not in %1 format: it holds no faces.</source>
        <translation>Die Datei ist nicht im %1-Format: Sie enthält keine Flächen.</translation>
    </message>
    <message>
        <source>%1 has no network or USB link to connect to.
First choose a machine type that has one under %2:
%3.</source>
        <translation>%1 hat keine Netzwerk- oder USB-Verbindung.
Wählen Sie zuerst unter %2 einen Maschinentyp, der eine hat:
%3.</translation>
    </message>
    <message>
        <source>Support structures generation finished, but %1 support points got no support: a pillar from them would pass through the model. They are marked in red while supports are edited; add supports there by hand or turn the model.</source>
        <translation>Die Stützstrukturen wurden erzeugt, aber %1 Stützpunkte erhielten keine Stütze: Eine Säule von dort würde durch das Modell verlaufen. Beim Bearbeiten der Stützen sind sie rot markiert; fügen Sie dort von Hand Stützen hinzu oder drehen Sie das Modell.</translation>
    </message>
</context>
<context>
    <name>gcode</name>
    <message>
        <source>Print</source>
        <translation>Drucken</translation>
    </message>
</context>
<context>
    <name>material</name>
    <message>
        <source>Quorane Standard Grey</source>
        <translation>Quorane Standard Grau</translation>
    </message>
    <message>
        <source>Quorane Standard White</source>
        <translation>Quorane Standard Weiß</translation>
    </message>
    <message>
        <source>Quorane Standard Transparent</source>
        <translation>Quorane Standard Transparent</translation>
    </message>
    <message>
        <source>Quorane Standard Red</source>
        <translation>Quorane Standard Rot</translation>
    </message>
    <message>
        <source>Quorane Standard Green</source>
        <translation>Quorane Standard Grün</translation>
    </message>
    <message>
        <source>Quorane Standard Black</source>
        <translation>Quorane Standard Schwarz</translation>
    </message>
    <message>
        <source>Quorane ABS-like Grey</source>
        <translation>Quorane ABS-ähnlich Grau</translation>
    </message>
    <message>
        <source>Quorane Washable Grey</source>
        <translation>Quorane Wasserwaschbar Grau</translation>
    </message>
    <message>
        <source>Quorane Washable White</source>
        <translation>Quorane Wasserwaschbar Weiß</translation>
    </message>
    <message>
        <source>Quorane Washable Beige</source>
        <translation>Quorane Wasserwaschbar Beige</translation>
    </message>
    <message>
        <source>[Custom Material]</source>
        <translation>[Eigenes Material]</translation>
    </message>
</context>
<context>
    <name>raft</name>
    <message>
        <source>Margin</source>
        <translation>Rand</translation>
    </message>
</context>
<context>
    <name>resolution</name>
    <message>
        <source>General</source>
        <translation>Allgemein</translation>
    </message>
    <message>
        <source>VOV1200 Dental Cast (Crown &amp; Bridge)</source>
        <translation>VOV1200 Dentalguss (Krone &amp; Brücke)</translation>
    </message>
    <message>
        <source>VOV1200 Dental Cast (Partial frame)</source>
        <translation>VOV1200 Dentalguss (Modellguss)</translation>
    </message>
    <message>
        <source>Vazizavod Guide HR</source>
        <translation>Vazizavod Bohrschablone HR</translation>
    </message>
    <message>
        <source>Vazizavod Tray HR</source>
        <translation>Vazizavod Abformlöffel HR</translation>
    </message>
    <message>
        <source>Vazizavod Cast HR</source>
        <translation>Vazizavod Guss HR</translation>
    </message>
    <message>
        <source>Vazizavod Splint HR</source>
        <translation>Vazizavod Schiene HR</translation>
    </message>
    <message>
        <source>Vazizavod Temp 385</source>
        <translation>Vazizavod Provisorium 385</translation>
    </message>
    <message>
        <source>Vazizavod Mock up HR 385</source>
        <translation>Vazizavod Mock-up HR 385</translation>
    </message>
</context>
<context>
    <name>tip</name>
    <message>
        <source>After finished cutting,the new model will be in their original position,
won&apos;t be shifted automatically anymore.</source>
        <translation>Nach dem Schneiden bleiben die neuen Modelle an ihrer ursprünglichen Position
und werden nicht mehr automatisch verschoben.</translation>
    </message>
    <message>
        <source>Unsupported File Type</source>
        <translation>Nicht unterstützter Dateityp</translation>
    </message>
    <message>
        <source>Hold Ctrl key and click-drag mouse left to add Cross Connection or Inclined Support.</source>
        <translation>Strg gedrückt halten und mit der linken Maustaste ziehen, um eine Querverbindung oder schräge Stütze hinzuzufügen.</translation>
    </message>
    <message>
        <source>Press Ctrl button and mouse left to delete support in region selection.</source>
        <translation>Strg und linke Maustaste drücken, um die Stützen in einem gewählten Bereich zu löschen.</translation>
    </message>
    <message>
        <source>Click mouse left to select supports need editing (hold Ctrl to do multi selection),
click mouse right to edit selected supports.</source>
        <translation>Linksklick wählt die zu bearbeitenden Stützen (mit Strg mehrere),
Rechtsklick bearbeitet die gewählten Stützen.</translation>
    </message>
    <message>
        <source>Only add Auto Supports or do Clear Supports to the selected model.</source>
        <translation>Automatische Stützen nur beim gewählten Modell hinzufügen oder entfernen.</translation>
    </message>
    <message>
        <source>Used to ensure areas for generating supports on the model surface,
when value is higher, smaller angles of model surface in vertical
direction would not add supports.</source>
        <translation>Bestimmt die Flächen des Modells, an denen Stützen erzeugt werden.
Je höher der Wert, desto mehr Flächen mit kleinem Winkel zur Senkrechten
bleiben ohne Stützen.</translation>
    </message>
    <message>
        <source>The diameter size of support and model contact part. The bigger
diameter the stronger support, and the harder to remove.</source>
        <translation>Durchmesser der Kontaktstelle zwischen Stütze und Modell. Je größer
der Durchmesser, desto stabiler die Stütze und desto schwerer zu entfernen.</translation>
    </message>
    <message>
        <source>The angle between tip slope and the vertical direction, a smaller
angle makes a longer tip.</source>
        <translation>Winkel zwischen der Spitzenflanke und der Senkrechten; ein kleinerer
Winkel ergibt eine längere Spitze.</translation>
    </message>
    <message>
        <source>The diameter of support post, the larger the diameter of supporting
the stronger it will be, the more difficult to remove.</source>
        <translation>Durchmesser des Stützpfostens; je größer der Durchmesser, desto
stabiler die Stütze und desto schwerer zu entfernen.</translation>
    </message>
    <message>
        <source>The diameter of the bottom post, the larger the base diameter the
easier supports stick to the built plate, the more difficult to remove.</source>
        <translation>Durchmesser des Pfostenfußes; je größer der Fußdurchmesser, desto
besser haften die Stützen an der Bauplattform und desto schwerer sind sie zu entfernen.</translation>
    </message>
    <message>
        <source>The height of the support at the bottom of the bold part, the higher the
base height, the stronger support bottom, the more difficult to remove.</source>
        <translation>Höhe des verstärkten Fußteils der Stütze; je höher der Fuß,
desto stabiler der Stützenfuß und desto schwerer zu entfernen.</translation>
    </message>
    <message>
        <source>The spacing among posts, the smaller the value the closer the posts.</source>
        <translation>Abstand zwischen den Pfosten; je kleiner der Wert, desto dichter stehen sie.</translation>
    </message>
    <message>
        <source>Put the model to the entered Raise Height, then generate Auto Supports.
0 means not changing model position.</source>
        <translation>Hebt das Modell auf die eingegebene Anhebehöhe und erzeugt dann automatische Stützen.
0 lässt die Position des Modells unverändert.</translation>
    </message>
    <message>
        <source>Connect the adjacent supports with a slash to get a stronger and more stable effect.</source>
        <translation>Verbindet benachbarte Stützen mit einer Schrägstrebe für mehr Festigkeit und Stabilität.</translation>
    </message>
    <message>
        <source>Connect part of support points with two supports nearby, no more independent
supports exist, thus reducing inner support and saving filament.</source>
        <translation>Verbindet Stützpunkte mit zwei benachbarten Stützen, sodass keine einzelnen
Stützen mehr stehen; das spart innere Stützen und Material.</translation>
    </message>
    <message>
        <source>Add a sphere ball at the end of support where support has contact with
model, making it more solid to connect support and model.</source>
        <translation>Setzt eine Kugel an das Ende der Stütze, wo sie das Modell berührt,
für eine festere Verbindung zwischen Stütze und Modell.</translation>
    </message>
    <message>
        <source>Bigger size in ball diameter make it more solid to connect support and
model but harder to remove the ball support after printing.</source>
        <translation>Ein größerer Kugeldurchmesser verbindet Stütze und Modell fester,
erschwert aber das Entfernen nach dem Druck.</translation>
    </message>
    <message>
        <source>Only generate supports automatically at the bottom of the model.</source>
        <translation>Erzeugt automatische Stützen nur an der Unterseite des Modells.</translation>
    </message>
    <message>
        <source>Determine which parts of model belong to the bottom, in which thickness
range will generate Auto Supports.</source>
        <translation>Legt fest, welche Teile des Modells zur Unterseite gehören: In diesem
Dickenbereich werden automatische Stützen erzeugt.</translation>
    </message>
    <message>
        <source>Generate supports which can contact with build plate only.</source>
        <translation>Erzeugt nur Stützen, die auf der Bauplattform stehen.</translation>
    </message>
    <message>
        <source>Setting variable layer height and ratio in specified Z-axis height, which all can be modified
by right click the model layer height column and add or delete variable layer height.</source>
        <translation>Variable Schichthöhe und Verhältnis für eine bestimmte Z-Höhe festlegen; alles lässt sich ändern,
indem Sie mit der rechten Maustaste auf die Schichthöhen-Spalte des Modells klicken und variable Schichthöhen hinzufügen oder löschen.</translation>
    </message>
    <message>
        <source>Set the ratio of the variable layer height relative to the base layer height,
which is set in the Expert Mode dialog box.</source>
        <translation>Verhältnis der variablen Schichthöhe zur Basis-Schichthöhe,
die im Dialog des Expertenmodus eingestellt wird.</translation>
    </message>
    <message>
        <source>Add setting of variable layer height and ratio in specified model height.</source>
        <translation>Variable Schichthöhe und Verhältnis an der angegebenen Modellhöhe hinzufügen.</translation>
    </message>
    <message>
        <source>Delete setting of variable layer height and ratio in specified model height.</source>
        <translation>Variable Schichthöhe und Verhältnis an der angegebenen Modellhöhe löschen.</translation>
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
        <translation>Modelle bearbeiten</translation>
    </message>
    <message>
        <source>Turn, pan and zoom the view; the models stay put.</source>
        <translation>Ansicht drehen, verschieben und zoomen; die Modelle bleiben, wo sie sind.</translation>
    </message>
    <message>
        <source>Drag a picked model over the plate, or type its position.</source>
        <translation>Ein gewähltes Modell über die Plattform ziehen oder seine Position eingeben.</translation>
    </message>
    <message>
        <source>Turn a picked model, or lay one of its faces on the plate.</source>
        <translation>Ein gewähltes Modell drehen oder eine seiner Flächen auf die Plattform legen.</translation>
    </message>
    <message>
        <source>Make a picked model larger or smaller.</source>
        <translation>Ein gewähltes Modell vergrößern oder verkleinern.</translation>
    </message>
    <message>
        <source>Cut a picked model in two with a plane.</source>
        <translation>Ein gewähltes Modell mit einer Ebene zweiteilen.</translation>
    </message>
    <message>
        <source>From model to print</source>
        <translation>Vom Modell zum Druck</translation>
    </message>
    <message>
        <source>Put models, projects or sliced files on the plate.</source>
        <translation>Modelle, Projekte oder geslicte Dateien auf die Plattform laden.</translation>
    </message>
    <message>
        <source>Add supports automatically or place them one by one.</source>
        <translation>Stützen automatisch hinzufügen oder einzeln setzen.</translation>
    </message>
    <message>
        <source>Slice the plate for your machine and send or save the job.</source>
        <translation>Die Plattform für Ihre Maschine slicen und den Auftrag senden oder speichern.</translation>
    </message>
    <message>
        <source>Next steps</source>
        <translation>Nächste Schritte</translation>
    </message>
    <message>
        <source>Menus</source>
        <translation>Menüs</translation>
    </message>
    <message>
        <source>Slicing</source>
        <translation>Slicen</translation>
    </message>
    <message>
        <source>Printing</source>
        <translation>Drucken</translation>
    </message>
    <message>
        <source>This tour</source>
        <translation>Diese Tour</translation>
    </message>
    <message>
        <source>Everything else is in the menus above the view: files, editing, printing, the view and help.</source>
        <translation>Alles Weitere finden Sie in den Menüs über der Ansicht: Dateien, Bearbeiten, Drucken, Ansicht und Hilfe.</translation>
    </message>
    <message>
        <source>Print opens the slice settings: check the machine, the resin and the layer height, then slice.</source>
        <translation>Drucken öffnet die Slice-Einstellungen: Maschine, Harz und Schichthöhe prüfen, dann slicen.</translation>
    </message>
    <message>
        <source>Connect the printer from the Print menu to send the sliced job, or save the file and print it from a USB stick.</source>
        <translation>Verbinden Sie den Drucker über das Menü Drucken, um den Auftrag zu senden, oder speichern Sie die Datei und drucken Sie vom USB-Stick.</translation>
    </message>
    <message>
        <source>You can take this tour again at any time: %1 &gt; %2.</source>
        <translation>Sie können diese Tour jederzeit wiederholen: %1 &gt; %2.</translation>
    </message>
</context>
</TS>
