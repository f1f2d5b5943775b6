<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="de_DE">
<context>
    <name>def</name>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Abbrechen</translation>
    </message>
    <message>
        <source>File List</source>
        <translation>Dateiliste</translation>
    </message>
    <message>
        <source>Save Configuration</source>
        <translation>Konfiguration dauerhaft speichern</translation>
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
        <source>Error</source>
        <translation>Fehler</translation>
    </message>
    <message>
        <source>Abort</source>
        <translation>Abbruch</translation>
    </message>
    <message>
        <source>Preferences</source>
        <translation>Einstellungen</translation>
    </message>
    <message>
        <source>General</source>
        <translation>Allgemein</translation>
    </message>
    <message>
        <source>Print</source>
        <translation>Drucken</translation>
    </message>
    <message>
        <source>Language</source>
        <translation>Sprache</translation>
    </message>
    <message>
        <source>Font Size</source>
        <translation>Schriftgröße</translation>
    </message>
    <message>
        <source>Auto Layout All</source>
        <translation>Alles automatisch anordnen</translation>
    </message>
    <message>
        <source>Space Between Models</source>
        <translation>Abstand zwischen Modellen</translation>
    </message>
    <message>
        <source>About Quendralix</source>
        <translation>Über Quendralix</translation>
    </message>
    <message>
        <source>Contact Us</source>
        <translation>Kontakt</translation>
    </message>
    <message>
        <source>Website</source>
        <translation>Webseite</translation>
    </message>
    <message>
        <source>Hole Options</source>
        <translation>Lochoptionen</translation>
    </message>
    <message>
        <source>Shape</source>
        <translation>Form</translation>
    </message>
    <message>
        <source>Cuboid</source>
        <translation>Quader</translation>
    </message>
    <message>
        <source>Hole Size</source>
        <translation>Lochgröße</translation>
    </message>
    <message>
        <source>Hole Diameter</source>
        <translation>Lochdurchmesser</translation>
    </message>
    <message>
        <source>Add</source>
        <translation>Hinzufügen</translation>
    </message>
    <message>
        <source>Delete</source>
        <translation>Löschen</translation>
    </message>
    <message>
        <source>Add/Delete Layer Height</source>
        <translation>Schichthöhen hinzufügen/löschen</translation>
    </message>
    <message>
        <source>Add Layer Height</source>
        <translation>Schichthöhe hinzufügen</translation>
    </message>
    <message>
        <source>Clear recent files</source>
        <translation>Liste der zuletzt geöffneten Dateien leeren</translation>
    </message>
    <message>
        <source>Back</source>
        <translation>Zurück</translation>
    </message>
    <message>
        <source>Estimated Print Time</source>
        <translation>Geschätzte Druckzeit</translation>
    </message>
    <message>
        <source>Estimated Material</source>
        <translation>Geschätztes Material</translation>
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
</context>
<context>
    <name>gcode</name>
    <message>
        <source>Print</source>
        <translation>Drucken</translation>
    </message>
</context>
<context>
    <name>count</name>
    <message>
        <source>Layers</source>
        <translation>Schichten</translation>
    </message>
</context>
</TS>
