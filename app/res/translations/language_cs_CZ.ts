<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="cs_CZ" sourcelanguage="en_US">
<context>
    <name>CheckUpdateDlg</name>
    <message>
        <source>The update service is not configured.</source>
        <translation>Služba aktualizací není nastavena.</translation>
    </message>
</context>
<context>
    <name>FeedbackDlg</name>
    <message>
        <source>Feedback is not configured.</source>
        <translation>Zpětná vazba není nastavena.</translation>
    </message>
</context>
<context>
    <name>PrintDlgMgr</name>
    <message>
        <source>The file name holds a line break or another control character, which the printer cannot take. Please rename the file before printing.</source>
        <translation>Název souboru obsahuje zalomení řádku nebo jiný řídicí znak, který tiskárna nepřijme. Před tiskem soubor přejmenujte.</translation>
    </message>
</context>
<context>
    <name>QAbstractSpinBox</name>
    <message>
        <source>&amp;Step up</source>
        <translation>&amp;Krok nahoru</translation>
    </message>
    <message>
        <source>Step &amp;down</source>
        <translation>Krok &amp;dolů</translation>
    </message>
    <message>
        <source>&amp;Select All</source>
        <translation>&amp;Vybrat vše</translation>
    </message>
</context>
<context>
    <name>QColorDialog</name>
    <message>
        <source>Select Color</source>
        <translation>Vybrat barvu</translation>
    </message>
    <message>
        <source>Hu&amp;e:</source>
        <translation>&amp;Odstín:</translation>
    </message>
    <message>
        <source>&amp;Sat:</source>
        <translation>&amp;Sytost:</translation>
    </message>
    <message>
        <source>&amp;Val:</source>
        <translation>&amp;Hodnota:</translation>
    </message>
    <message>
        <source>&amp;Red:</source>
        <translation>&amp;Červená:</translation>
    </message>
    <message>
        <source>&amp;Green:</source>
        <translation>&amp;Zelená:</translation>
    </message>
    <message>
        <source>Bl&amp;ue:</source>
        <translation>&amp;Modrá:</translation>
    </message>
    <message>
        <source>A&amp;lpha channel:</source>
        <translation>A&amp;lfa kanál:</translation>
    </message>
    <message>
        <source>&amp;Basic colors</source>
        <translation>Základní &amp;barvy</translation>
    </message>
    <message>
        <source>&amp;Custom colors</source>
        <translation>&amp;Uživatelem stanovené barvy</translation>
    </message>
    <message>
        <source>Cursor at %1, %2, color: %3
Press ESC to cancel</source>
        <translation>Ukazatel na %1, %2, barva: %3
Stiskněte Esc pro zrušení</translation>
    </message>
    <message>
        <source>&amp;Add to Custom Colors</source>
        <translation>&amp;Přidat k uživatelem stanoveným barvám</translation>
    </message>
    <message>
        <source>Pick Screen Color</source>
        <translation>Zvolit barvu obrazovky</translation>
    </message>
</context>
<context>
    <name>QDialog</name>
    <message>
        <source>What&apos;s This?</source>
        <translation>Co je toto?</translation>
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
        <translation>Zrušit</translation>
    </message>
</context>
<context>
    <name>QFileDialog</name>
    <message>
        <source>All Files (*)</source>
        <translation>Všechny soubory (*)</translation>
    </message>
    <message>
        <source>Directories</source>
        <translation>Adresáře</translation>
    </message>
    <message>
        <source>&amp;Open</source>
        <translation>&amp;Otevřít</translation>
    </message>
    <message>
        <source>&amp;Save</source>
        <translation>&amp;Uložit</translation>
    </message>
    <message>
        <source>Open</source>
        <translation>Otevřít</translation>
    </message>
    <message>
        <source>%1 already exists.
Do you want to replace it?</source>
        <translation>Soubor %1 již existuje.
Chcete jej nahradit?</translation>
    </message>
    <message>
        <source>%1
File not found.
Please verify the correct file name was given.</source>
        <translation>%1
Soubor se nepodařilo nalézt.
Ověřte, prosím, že byl zadán správný název souboru.</translation>
    </message>
    <message>
        <source>My Computer</source>
        <translation>Můj počítač</translation>
    </message>
    <message>
        <source>&amp;Rename</source>
        <translation>&amp;Přejmenovat</translation>
    </message>
    <message>
        <source>&amp;Delete</source>
        <translation>&amp;Smazat</translation>
    </message>
    <message>
        <source>Show &amp;hidden files</source>
        <translation>&amp;Ukázat skryté soubory</translation>
    </message>
    <message>
        <source>Back</source>
        <translation>Zpět</translation>
    </message>
    <message>
        <source>Parent Directory</source>
        <translation>Nadřazený adresář</translation>
    </message>
    <message>
        <source>List View</source>
        <translation>Pohled se seznamem</translation>
    </message>
    <message>
        <source>Detail View</source>
        <translation>Podrobný pohled</translation>
    </message>
    <message>
        <source>Files of type:</source>
        <translation>Soubory typu:</translation>
    </message>
    <message>
        <source>Directory:</source>
        <translation>Adresář:</translation>
    </message>
    <message>
        <source>%1
Directory not found.
Please verify the correct directory name was given.</source>
        <translation>%1
Adresář se nepodařilo nalézt.
Ověřte, prosím, že byl zadán správný název adresáře.</translation>
    </message>
    <message>
        <source>&apos;%1&apos; is write protected.
Do you want to delete it anyway?</source>
        <translation>&apos;%1&apos; je chráněn proti zápisu.
Přesto chcete soubor smazat?</translation>
    </message>
    <message>
        <source>Are sure you want to delete &apos;%1&apos;?</source>
        <translation>Opravdu chcete smazat „%1“?</translation>
    </message>
    <message>
        <source>Could not delete directory.</source>
        <translation>Adresář se nepodařilo smazat.</translation>
    </message>
    <message>
        <source>Recent Places</source>
        <translation>Naposledy navštívené</translation>
    </message>
    <message>
        <source>Save As</source>
        <translation>Uložit jako</translation>
    </message>
    <message>
        <source>Drive</source>
        <translation>Disková jednotka</translation>
    </message>
    <message>
        <source>File</source>
        <translation>Soubor</translation>
    </message>
    <message>
        <source>Unknown</source>
        <translation>Neznámý</translation>
    </message>
    <message>
        <source>Find Directory</source>
        <translation>Najít adresář</translation>
    </message>
    <message>
        <source>Show </source>
        <translation>Ukázat </translation>
    </message>
    <message>
        <source>Forward</source>
        <translation>Dopředu</translation>
    </message>
    <message>
        <source>New Folder</source>
        <translation>Nová složka</translation>
    </message>
    <message>
        <source>&amp;New Folder</source>
        <translation>&amp;Nová složka</translation>
    </message>
    <message>
        <source>&amp;Choose</source>
        <translation>&amp;Vybrat</translation>
    </message>
    <message>
        <source>Remove</source>
        <translation>Odstranit</translation>
    </message>
    <message>
        <source>File &amp;name:</source>
        <translation>Název &amp;souboru:</translation>
    </message>
    <message>
        <source>Look in:</source>
        <translation>Hledat v:</translation>
    </message>
    <message>
        <source>Create New Folder</source>
        <translation>Vytvořit novou složku</translation>
    </message>
    <message>
        <source>All Files (*.*)</source>
        <translation>Všechny soubory (*.*)</translation>
    </message>
</context>
<context>
    <name>QGnomeTheme</name>
    <message>
        <source>&amp;Cancel</source>
        <translation>&amp;Zrušit</translation>
    </message>
</context>
<context>
    <name>QLineEdit</name>
    <message>
        <source>&amp;Undo</source>
        <translation>&amp;Zpět</translation>
    </message>
    <message>
        <source>&amp;Redo</source>
        <translation>&amp;Znovu</translation>
    </message>
    <message>
        <source>Cu&amp;t</source>
        <translation>&amp;Vyjmout</translation>
    </message>
    <message>
        <source>&amp;Copy</source>
        <translation>&amp;Kopírovat</translation>
    </message>
    <message>
        <source>&amp;Paste</source>
        <translation>&amp;Vložit</translation>
    </message>
    <message>
        <source>Delete</source>
        <translation>Smazat</translation>
    </message>
    <message>
        <source>Select All</source>
        <translation>Vybrat vše</translation>
    </message>
</context>
<context>
    <name>QPlatformTheme</name>
    <message>
        <source>&amp;Yes</source>
        <translation>&amp;Ano</translation>
    </message>
    <message>
        <source>&amp;No</source>
        <translation>&amp;Ne</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Zrušit</translation>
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
        <translation>&amp;Zpět</translation>
    </message>
    <message>
        <source>&amp;Redo</source>
        <translation>&amp;Znovu</translation>
    </message>
    <message>
        <source>Cu&amp;t</source>
        <translation>Vyj&amp;mout</translation>
    </message>
    <message>
        <source>&amp;Copy</source>
        <translation>&amp;Kopírovat</translation>
    </message>
    <message>
        <source>&amp;Paste</source>
        <translation>&amp;Vložit</translation>
    </message>
    <message>
        <source>Delete</source>
        <translation>Smazat</translation>
    </message>
    <message>
        <source>Select All</source>
        <translation>Vybrat vše</translation>
    </message>
</context>
<context>
    <name>TaskAbortMgr</name>
    <message>
        <source>The task has not stopped yet. Please wait a moment and try again.</source>
        <translation>Úloha se ještě nezastavila. Chvíli počkejte a zkuste to znovu.</translation>
    </message>
</context>
<context>
    <name>count</name>
    <message>
        <source>Layers</source>
        <translation>Vrstvy</translation>
    </message>
</context>
<context>
    <name>cut</name>
    <message>
        <source>Direction</source>
        <translation>Směr</translation>
    </message>
    <message>
        <source>Position</source>
        <translation>Poloha</translation>
    </message>
</context>
<context>
    <name>def</name>
    <message>
        <source>About Quendralix</source>
        <translation>O aplikaci Quendralix</translation>
    </message>
    <message>
        <source>Quendralix</source>
        <translation>Quendralix</translation>
    </message>
    <message>
        <source>Connect Machine</source>
        <translation>Připojit tiskárnu</translation>
    </message>
    <message>
        <source>Check for Updates</source>
        <translation>Zkontrolovat aktualizace</translation>
    </message>
    <message>
        <source>Set Cut Plane</source>
        <translation>Rovina řezu</translation>
    </message>
    <message>
        <source>Edit Support</source>
        <translation>Úprava podpor</translation>
    </message>
    <message>
        <source>Error</source>
        <translation>Chyba</translation>
    </message>
    <message>
        <source>File List</source>
        <translation>Seznam souborů</translation>
    </message>
    <message>
        <source>Hole Options</source>
        <translation>Možnosti otvorů</translation>
    </message>
    <message>
        <source>Extract Shell Options</source>
        <translation>Možnosti skořepiny</translation>
    </message>
    <message>
        <source>Information</source>
        <translation>Informace</translation>
    </message>
    <message>
        <source>Set Position</source>
        <translation>Poloha</translation>
    </message>
    <message>
        <source>Preferences</source>
        <translation>Předvolby</translation>
    </message>
    <message>
        <source>Set Rotation</source>
        <translation>Otočení</translation>
    </message>
    <message>
        <source>Save New Material</source>
        <translation>Uložit nový materiál</translation>
    </message>
    <message>
        <source>Save New Profile</source>
        <translation>Uložit nový profil</translation>
    </message>
    <message>
        <source>Set Dimensions</source>
        <translation>Rozměry</translation>
    </message>
    <message>
        <source>Select a file for loading</source>
        <translation>Vyberte soubor k načtení</translation>
    </message>
    <message>
        <source>Select type of Machine</source>
        <translation>Vyberte typ tiskárny</translation>
    </message>
    <message>
        <source>Select a path for saving file</source>
        <translation>Vyberte umístění pro uložení</translation>
    </message>
    <message>
        <source>Print</source>
        <translation>Tisk</translation>
    </message>
    <message>
        <source>Supports Options</source>
        <translation>Možnosti podpor</translation>
    </message>
    <message>
        <source>Feedback</source>
        <translation>Zpětná vazba</translation>
    </message>
    <message>
        <source>Set View</source>
        <translation>Pohled</translation>
    </message>
    <message>
        <source>Warning</source>
        <translation>Varování</translation>
    </message>
    <message>
        <source>Contact Us</source>
        <translation>Kontakt</translation>
    </message>
    <message>
        <source>&amp;File</source>
        <translation>&amp;Soubor</translation>
    </message>
    <message>
        <source>&amp;Edit</source>
        <translation>Úp&amp;ravy</translation>
    </message>
    <message>
        <source>&amp;Print</source>
        <translation>&amp;Tisk</translation>
    </message>
    <message>
        <source>&amp;View</source>
        <translation>&amp;Zobrazit</translation>
    </message>
    <message>
        <source>&amp;Help</source>
        <translation>&amp;Nápověda</translation>
    </message>
    <message>
        <source>New Project</source>
        <translation>Nový projekt</translation>
    </message>
    <message>
        <source>Save Project</source>
        <translation>Uložit projekt</translation>
    </message>
    <message>
        <source>Load File...</source>
        <translation>Načíst soubor...</translation>
    </message>
    <message>
        <source>Save As...</source>
        <translation>Uložit jako...</translation>
    </message>
    <message>
        <source>Examples</source>
        <translation>Ukázky</translation>
    </message>
    <message>
        <source>Recent Files</source>
        <translation>Nedávné soubory</translation>
    </message>
    <message>
        <source>Clear recent files</source>
        <translation>Vymazat nedávné soubory</translation>
    </message>
    <message>
        <source>Quit</source>
        <translation>Ukončit</translation>
    </message>
    <message>
        <source>Undo</source>
        <translation>Zpět</translation>
    </message>
    <message>
        <source>Redo</source>
        <translation>Znovu</translation>
    </message>
    <message>
        <source>Empty Undo-Stack</source>
        <translation>Vyprázdnit historii kroků</translation>
    </message>
    <message>
        <source>Select All</source>
        <translation>Vybrat vše</translation>
    </message>
    <message>
        <source>Duplicate</source>
        <translation>Duplikovat</translation>
    </message>
    <message>
        <source>Delete</source>
        <translation>Smazat</translation>
    </message>
    <message>
        <source>Auto Layout All</source>
        <translation>Rozmístit vše</translation>
    </message>
    <message>
        <source>Mirror Models</source>
        <translation>Zrcadlit modely</translation>
    </message>
    <message>
        <source>Mirror X</source>
        <translation>Zrcadlit X</translation>
    </message>
    <message>
        <source>Mirror Y</source>
        <translation>Zrcadlit Y</translation>
    </message>
    <message>
        <source>Mirror Z</source>
        <translation>Zrcadlit Z</translation>
    </message>
    <message>
        <source>Repair Models</source>
        <translation>Opravit modely</translation>
    </message>
    <message>
        <source>Supports</source>
        <translation>Podpory</translation>
    </message>
    <message>
        <source>Leading Hole</source>
        <translation>Odtokový otvor</translation>
    </message>
    <message>
        <source>Extract Shell</source>
        <translation>Skořepina</translation>
    </message>
    <message>
        <source>Multi-Stacking</source>
        <translation>Více pater</translation>
    </message>
    <message>
        <source>Disconnect</source>
        <translation>Odpojit</translation>
    </message>
    <message>
        <source>Machine Type</source>
        <translation>Typ tiskárny</translation>
    </message>
    <message>
        <source>Perspective</source>
        <translation>Perspektiva</translation>
    </message>
    <message>
        <source>Orthographic</source>
        <translation>Pravoúhlé promítání</translation>
    </message>
    <message>
        <source>Home View</source>
        <translation>Výchozí pohled</translation>
    </message>
    <message>
        <source>Top View</source>
        <translation>Shora</translation>
    </message>
    <message>
        <source>Bottom View</source>
        <translation>Zdola</translation>
    </message>
    <message>
        <source>Left View</source>
        <translation>Zleva</translation>
    </message>
    <message>
        <source>Right View</source>
        <translation>Zprava</translation>
    </message>
    <message>
        <source>Front View</source>
        <translation>Zepředu</translation>
    </message>
    <message>
        <source>Back View</source>
        <translation>Zezadu</translation>
    </message>
    <message>
        <source>Show Model Outline</source>
        <translation>Zobrazit obrys modelu</translation>
    </message>
    <message>
        <source>Show Model Slice Outline</source>
        <translation>Zobrazit obrys řezu</translation>
    </message>
    <message>
        <source>Show Steep Overhang</source>
        <translation>Zobrazit strmé převisy</translation>
    </message>
    <message>
        <source>Show Support Points Only</source>
        <translation>Jen body podpor</translation>
    </message>
    <message>
        <source>Enable/Disable</source>
        <translation>Zapnout/vypnout</translation>
    </message>
    <message>
        <source>Set Overhang Threshold</source>
        <translation>Práh převisu</translation>
    </message>
    <message>
        <source>Help Contents</source>
        <translation>Obsah nápovědy</translation>
    </message>
    <message>
        <source>First Run Wizard</source>
        <translation>Úvodní průvodce</translation>
    </message>
    <message>
        <source>Model Sharing</source>
        <translation>Sdílení modelů</translation>
    </message>
    <message>
        <source>Load</source>
        <translation>Načíst</translation>
    </message>
    <message>
        <source>View</source>
        <translation>Pohled</translation>
    </message>
    <message>
        <source>Move</source>
        <translation>Posun</translation>
    </message>
    <message>
        <source>Rotate</source>
        <translation>Otočit</translation>
    </message>
    <message>
        <source>Scale</source>
        <translation>Měřítko</translation>
    </message>
    <message>
        <source>Cut</source>
        <translation>Řez</translation>
    </message>
    <message>
        <source>Reset</source>
        <translation>Obnovit</translation>
    </message>
    <message>
        <source>On Platform</source>
        <translation>Na desku</translation>
    </message>
    <message>
        <source>On Platform Separately</source>
        <translation>Každý na desku</translation>
    </message>
    <message>
        <source>Center</source>
        <translation>Na střed</translation>
    </message>
    <message>
        <source>Inches-&gt;mm</source>
        <translation>Palce-&gt;mm</translation>
    </message>
    <message>
        <source>mm-&gt;Inches</source>
        <translation>mm-&gt;Palce</translation>
    </message>
    <message>
        <source>Maximun</source>
        <translation>Maximum</translation>
    </message>
    <message>
        <source>Start Cut</source>
        <translation>Řezat</translation>
    </message>
    <message>
        <source>Use Right Extruder</source>
        <translation>Pravý extrudér</translation>
    </message>
    <message>
        <source>Use Left Extruder</source>
        <translation>Levý extrudér</translation>
    </message>
    <message>
        <source>Abort</source>
        <translation>Přerušit</translation>
    </message>
    <message>
        <source>Back</source>
        <translation>Zpět</translation>
    </message>
    <message>
        <source>Add</source>
        <translation>Přidat</translation>
    </message>
    <message>
        <source>Edit</source>
        <translation>Upravit</translation>
    </message>
    <message>
        <source>Model Select</source>
        <translation>Výběr modelu</translation>
    </message>
    <message>
        <source>Auto Supports</source>
        <translation>Auto podpory</translation>
    </message>
    <message>
        <source>Clear Supports</source>
        <translation>Smazat podpory</translation>
    </message>
    <message>
        <source>Split Holes</source>
        <translation>Vyvrtat otvory</translation>
    </message>
    <message>
        <source>Clear Holes</source>
        <translation>Smazat otvory</translation>
    </message>
    <message>
        <source>Layer Operators</source>
        <translation>Operace s vrstvami</translation>
    </message>
    <message>
        <source>Brackets Options</source>
        <translation>Možnosti sloupků</translation>
    </message>
    <message>
        <source>Clear Posts</source>
        <translation>Smazat sloupky</translation>
    </message>
    <message>
        <source>Add/Delete</source>
        <translation>Přidat/smazat</translation>
    </message>
    <message>
        <source>Done</source>
        <translation>Hotovo</translation>
    </message>
    <message>
        <source>Repair model</source>
        <translation>Opravit model</translation>
    </message>
    <message>
        <source>Delete model</source>
        <translation>Smazat model</translation>
    </message>
    <message>
        <source>Ignore</source>
        <translation>Ignorovat</translation>
    </message>
    <message>
        <source>Save As New</source>
        <translation>Uložit jako nový</translation>
    </message>
    <message>
        <source>Remove</source>
        <translation>Odstranit</translation>
    </message>
    <message>
        <source>Save Configuration</source>
        <translation>Uložit nastavení</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Zrušit</translation>
    </message>
    <message>
        <source>Connect</source>
        <translation>Připojit</translation>
    </message>
    <message>
        <source>Continue</source>
        <translation>Pokračovat</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Rescan</source>
        <translation>Hledat znovu</translation>
    </message>
    <message>
        <source>Restore Defaults</source>
        <translation>Obnovit výchozí</translation>
    </message>
    <message>
        <source>Skip This Version</source>
        <translation>Přeskočit tuto verzi</translation>
    </message>
    <message>
        <source>Submit</source>
        <translation>Odeslat</translation>
    </message>
    <message>
        <source>More Options &gt;&gt;</source>
        <translation>Další možnosti &gt;&gt;</translation>
    </message>
    <message>
        <source>Draw With Mouse</source>
        <translation>Kreslit myší</translation>
    </message>
    <message>
        <source>Plane X</source>
        <translation>Rovina X</translation>
    </message>
    <message>
        <source>Plane Y</source>
        <translation>Rovina Y</translation>
    </message>
    <message>
        <source>Plane Z</source>
        <translation>Rovina Z</translation>
    </message>
    <message>
        <source>Keep parts in place</source>
        <translation>Ponechat díly na místě</translation>
    </message>
    <message>
        <source>Estimated Print Time</source>
        <translation>Odhadovaná doba tisku</translation>
    </message>
    <message>
        <source>Estimated Material</source>
        <translation>Odhadovaný materiál</translation>
    </message>
    <message>
        <source>Hours</source>
        <translation>h</translation>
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
        <translation>Stav tiskárny</translation>
    </message>
    <message>
        <source>Ready</source>
        <translation>Připravena</translation>
    </message>
    <message>
        <source>Busy</source>
        <translation>Zaneprázdněna</translation>
    </message>
    <message>
        <source>Preheat</source>
        <translation>Předehřev</translation>
    </message>
    <message>
        <source>Printing</source>
        <translation>Tisk</translation>
    </message>
    <message>
        <source>Paused</source>
        <translation>Pozastaveno</translation>
    </message>
    <message>
        <source>Homing</source>
        <translation>Najíždění do výchozí polohy</translation>
    </message>
    <message>
        <source>Print Progress</source>
        <translation>Průběh tisku</translation>
    </message>
    <message>
        <source>Print Controls</source>
        <translation>Ovládání tisku</translation>
    </message>
    <message>
        <source>Pause</source>
        <translation>Pozastavit</translation>
    </message>
    <message>
        <source>Cutting model...</source>
        <translation>Řežu model...</translation>
    </message>
    <message>
        <source>Spliting holes...</source>
        <translation>Vrtám otvory...</translation>
    </message>
    <message>
        <source>Generating support structures...</source>
        <translation>Vytvářím podpory...</translation>
    </message>
    <message>
        <source>Preprocessing for adding supports...</source>
        <translation>Připravuji přidání podpor...</translation>
    </message>
    <message>
        <source>Extracting shells of selected models...</source>
        <translation>Vytvářím skořepinu vybraných modelů...</translation>
    </message>
    <message>
        <source>Loading file</source>
        <translation>Načítám soubor</translation>
    </message>
    <message>
        <source>Saving file</source>
        <translation>Ukládám soubor</translation>
    </message>
    <message>
        <source>Streaming printing file...</source>
        <translation>Odesílám tiskový soubor...</translation>
    </message>
    <message>
        <source>Slicing model...</source>
        <translation>Slicuji model...</translation>
    </message>
    <message>
        <source>Repairing model...</source>
        <translation>Opravuji model...</translation>
    </message>
    <message>
        <source>Connect Mode</source>
        <translation>Způsob připojení</translation>
    </message>
    <message>
        <source>Select Machine</source>
        <translation>Vyberte tiskárnu</translation>
    </message>
    <message>
        <source>Select Serial</source>
        <translation>Vyberte sériový port</translation>
    </message>
    <message>
        <source>IP Address (port)</source>
        <translation>IP adresa (port)</translation>
    </message>
    <message>
        <source>Ethernet</source>
        <translation>Ethernet</translation>
    </message>
    <message>
        <source>I want to</source>
        <translation>Chci</translation>
    </message>
    <message>
        <source>Preview</source>
        <translation>Náhled</translation>
    </message>
    <message>
        <source>Print When Slice Done</source>
        <translation>Tisknout po slicování</translation>
    </message>
    <message>
        <source>Material Type</source>
        <translation>Druh materiálu</translation>
    </message>
    <message>
        <source>Operation</source>
        <translation>Operace</translation>
    </message>
    <message>
        <source>Enter a name for the new material</source>
        <translation>Zadejte název nového materiálu</translation>
    </message>
    <message>
        <source>Layer Height</source>
        <translation>Výška vrstvy</translation>
    </message>
    <message>
        <source>Exposure Time</source>
        <translation>Doba osvitu</translation>
    </message>
    <message>
        <source>Base Time</source>
        <translation>Doba základu</translation>
    </message>
    <message>
        <source>Attach Layer</source>
        <translation>Přilnavé vrstvy</translation>
    </message>
    <message>
        <source>Attach Time</source>
        <translation>Doba přilnutí</translation>
    </message>
    <message>
        <source>Gradual Time Layers</source>
        <translation>Přechodové vrstvy</translation>
    </message>
    <message>
        <source>Size Adjust</source>
        <translation>Korekce rozměrů</translation>
    </message>
    <message>
        <source>X Adjust</source>
        <translation>Korekce X</translation>
    </message>
    <message>
        <source>Y Adjust</source>
        <translation>Korekce Y</translation>
    </message>
    <message>
        <source>Outline Compensation</source>
        <translation>Kompenzace obrysu</translation>
    </message>
    <message>
        <source>Infill</source>
        <translation>Výplň</translation>
    </message>
    <message>
        <source>Fill Density</source>
        <translation>Hustota výplně</translation>
    </message>
    <message>
        <source>Shell Thickness</source>
        <translation>Tloušťka stěny</translation>
    </message>
    <message>
        <source>Infill Thickness</source>
        <translation>Tloušťka výplně</translation>
    </message>
    <message>
        <source>Hollow Base</source>
        <translation>Dutý základ</translation>
    </message>
    <message>
        <source>Light Intensity</source>
        <translation>Intenzita světla</translation>
    </message>
    <message>
        <source>Raft</source>
        <translation>Podložka</translation>
    </message>
    <message>
        <source>Mode</source>
        <translation>Režim</translation>
    </message>
    <message>
        <source>Base Mode</source>
        <translation>Druh základu</translation>
    </message>
    <message>
        <source>Bevel Edge</source>
        <translation>Zkosená hrana</translation>
    </message>
    <message>
        <source>Shape</source>
        <translation>Tvar</translation>
    </message>
    <message>
        <source>Rectangle</source>
        <translation>Obdélník</translation>
    </message>
    <message>
        <source>Projection of Models</source>
        <translation>Průmět modelů</translation>
    </message>
    <message>
        <source>Thickness</source>
        <translation>Tloušťka</translation>
    </message>
    <message>
        <source>Others</source>
        <translation>Ostatní</translation>
    </message>
    <message>
        <source>Space Between Support And Model</source>
        <translation>Mezera mezi podporou a modelem</translation>
    </message>
    <message>
        <source>Supports Type</source>
        <translation>Druh podpor</translation>
    </message>
    <message>
        <source>Columnar</source>
        <translation>Sloupkové</translation>
    </message>
    <message>
        <source>Select Profile</source>
        <translation>Vyberte profil</translation>
    </message>
    <message>
        <source>Enter a name for the new profile</source>
        <translation>Zadejte název nového profilu</translation>
    </message>
    <message>
        <source>General</source>
        <translation>Obecné</translation>
    </message>
    <message>
        <source>Overhang Threshold</source>
        <translation>Práh převisu</translation>
    </message>
    <message>
        <source>Raise Height</source>
        <translation>Výška zvednutí</translation>
    </message>
    <message>
        <source>Cross Connection</source>
        <translation>Křížové spojení</translation>
    </message>
    <message>
        <source>Y-shaped Connection</source>
        <translation>Spojení do Y</translation>
    </message>
    <message>
        <source>Post Size</source>
        <translation>Rozměry sloupku</translation>
    </message>
    <message>
        <source>Tip Diameter</source>
        <translation>Průměr hrotu</translation>
    </message>
    <message>
        <source>Tip Angle</source>
        <translation>Úhel hrotu</translation>
    </message>
    <message>
        <source>Post Diameter</source>
        <translation>Průměr sloupku</translation>
    </message>
    <message>
        <source>Post Space</source>
        <translation>Rozestup sloupků</translation>
    </message>
    <message>
        <source>Base Diameter</source>
        <translation>Průměr základny</translation>
    </message>
    <message>
        <source>Base Height</source>
        <translation>Výška základny</translation>
    </message>
    <message>
        <source>Trunk Size</source>
        <translation>Rozměry kmene</translation>
    </message>
    <message>
        <source>Trunk Diameter</source>
        <translation>Průměr kmene</translation>
    </message>
    <message>
        <source>Trunk Base Diameter</source>
        <translation>Průměr základny kmene</translation>
    </message>
    <message>
        <source>Trunk Base Height</source>
        <translation>Výška základny kmene</translation>
    </message>
    <message>
        <source>Enable Tip Ball</source>
        <translation>Kulička na hrotu</translation>
    </message>
    <message>
        <source>Enable</source>
        <translation>Zapnout</translation>
    </message>
    <message>
        <source>Disable</source>
        <translation>Vypnout</translation>
    </message>
    <message>
        <source>Tip Ball Diameter</source>
        <translation>Průměr kuličky</translation>
    </message>
    <message>
        <source>Bottom Support Only</source>
        <translation>Jen podpory spodku</translation>
    </message>
    <message>
        <source>Bottom Thickness</source>
        <translation>Tloušťka spodku</translation>
    </message>
    <message>
        <source>Exterior Only</source>
        <translation>Jen zvenku</translation>
    </message>
    <message>
        <source>&lt;different values&gt;</source>
        <translation>&lt;různé hodnoty&gt;</translation>
    </message>
    <message>
        <source>Platform</source>
        <translation>Základna</translation>
    </message>
    <message>
        <source>Platform Height</source>
        <translation>Výška základny</translation>
    </message>
    <message>
        <source>Platform Thickness</source>
        <translation>Tloušťka základny</translation>
    </message>
    <message>
        <source>Platform Shape</source>
        <translation>Tvar základny</translation>
    </message>
    <message>
        <source>Hexgon Hollow</source>
        <translation>Šestiúhelníková dutá</translation>
    </message>
    <message>
        <source>Solid</source>
        <translation>Plná</translation>
    </message>
    <message>
        <source>Post</source>
        <translation>Sloupek</translation>
    </message>
    <message>
        <source>Top Diameter</source>
        <translation>Horní průměr</translation>
    </message>
    <message>
        <source>Top Height</source>
        <translation>Horní výška</translation>
    </message>
    <message>
        <source>Bottom Diameter</source>
        <translation>Dolní průměr</translation>
    </message>
    <message>
        <source>Bottom Height</source>
        <translation>Dolní výška</translation>
    </message>
    <message>
        <source>Cylinder</source>
        <translation>Válec</translation>
    </message>
    <message>
        <source>Frustum</source>
        <translation>Komolý kužel</translation>
    </message>
    <message>
        <source>Cuboid</source>
        <translation>Kvádr</translation>
    </message>
    <message>
        <source>Hole Depth</source>
        <translation>Hloubka otvoru</translation>
    </message>
    <message>
        <source>Hole Diameter</source>
        <translation>Průměr otvoru</translation>
    </message>
    <message>
        <source>Hole Size</source>
        <translation>Rozměry otvoru</translation>
    </message>
    <message>
        <source>Restrict Hole Direction</source>
        <translation>Omezit směr otvoru</translation>
    </message>
    <message>
        <source>Hole Direction</source>
        <translation>Směr otvoru</translation>
    </message>
    <message>
        <source>Not Restricted</source>
        <translation>Bez omezení</translation>
    </message>
    <message>
        <source>Vertical</source>
        <translation>Svisle</translation>
    </message>
    <message>
        <source>Horizontal</source>
        <translation>Vodorovně</translation>
    </message>
    <message>
        <source>X-Axis</source>
        <translation>Osa X</translation>
    </message>
    <message>
        <source>Y-Axis</source>
        <translation>Osa Y</translation>
    </message>
    <message>
        <source>Precision</source>
        <translation>Přesnost</translation>
    </message>
    <message>
        <source>Add New Layer</source>
        <translation>Přidat vrstvu</translation>
    </message>
    <message>
        <source>Delete Current Layer</source>
        <translation>Smazat aktuální vrstvu</translation>
    </message>
    <message>
        <source>Copy Current Layer</source>
        <translation>Kopírovat aktuální vrstvu</translation>
    </message>
    <message>
        <source>Add/Delete Layer Height</source>
        <translation>Přidat/smazat výšku vrstvy</translation>
    </message>
    <message>
        <source>Add Layer Height</source>
        <translation>Přidat výšku vrstvy</translation>
    </message>
    <message>
        <source>Delete Layer Height</source>
        <translation>Smazat výšku vrstvy</translation>
    </message>
    <message>
        <source>Auto layout newly-imported model</source>
        <translation>Rozmístit nově načtené modely</translation>
    </message>
    <message>
        <source>Check for Updates after start up</source>
        <translation>Po spuštění zkontrolovat aktualizace</translation>
    </message>
    <message>
        <source>Yes</source>
        <translation>Ano</translation>
    </message>
    <message>
        <source>No</source>
        <translation>Ne</translation>
    </message>
    <message>
        <source>Font Size</source>
        <translation>Velikost písma</translation>
    </message>
    <message>
        <source>Language</source>
        <translation>Jazyk</translation>
    </message>
    <message>
        <source>Large</source>
        <translation>Velké</translation>
    </message>
    <message>
        <source>Middle</source>
        <translation>Střední</translation>
    </message>
    <message>
        <source>Small</source>
        <translation>Malé</translation>
    </message>
    <message>
        <source>Version</source>
        <translation>Verze</translation>
    </message>
    <message>
        <source>Bits</source>
        <translation>Bity</translation>
    </message>
    <message>
        <source>Free software under the GNU General Public License, version 3 or later.</source>
        <translation>Svobodný software pod licencí GNU General Public License verze 3 nebo novější.</translation>
    </message>
    <message>
        <source>Change Logs</source>
        <translation>Seznam změn</translation>
    </message>
    <message>
        <source>Title</source>
        <translation>Název</translation>
    </message>
    <message>
        <source>Suggestion</source>
        <translation>Návrh</translation>
    </message>
    <message>
        <source>Problem</source>
        <translation>Problém</translation>
    </message>
    <message>
        <source>Feedback Content</source>
        <translation>Obsah zpětné vazby</translation>
    </message>
    <message>
        <source>Attachments</source>
        <translation>Přílohy</translation>
    </message>
    <message>
        <source>Send log files</source>
        <translation>Odeslat soubory protokolu</translation>
    </message>
    <message>
        <source>Your Email</source>
        <translation>Váš e-mail</translation>
    </message>
    <message>
        <source>Choose attached files</source>
        <translation>Vyberte přílohy</translation>
    </message>
    <message>
        <source>Sending feedback now...</source>
        <translation>Odesílám zpětnou vazbu...</translation>
    </message>
    <message>
        <source>Checking network connection...</source>
        <translation>Kontroluji připojení k síti...</translation>
    </message>
    <message>
        <source>Quorane user support, at your service.</source>
        <translation>Podpora uživatelů Quorane vám je k službám.</translation>
    </message>
    <message>
        <source>Website</source>
        <translation>Web</translation>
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
        <translation>Quorane 3D tisk</translation>
    </message>
    <message>
        <source>Checking for Updates...</source>
        <translation>Kontroluji aktualizace...</translation>
    </message>
    <message>
        <source>Don&apos;t show this message again</source>
        <translation>Tuto zprávu již nezobrazovat</translation>
    </message>
    <message>
        <source>Please select the machine type first. You can change the machine type via [Print]-&gt;[Machine Type] on the menu bar.</source>
        <translation>Nejprve vyberte typ tiskárny. Typ tiskárny lze změnit v nabídce [Tisk]-&gt;[Typ tiskárny].</translation>
    </message>
    <message>
        <source>No Models Selected, Select a Model to Edit It.</source>
        <translation>Není vybrán žádný model. Vyberte model, který chcete upravit.</translation>
    </message>
    <message>
        <source>Surface to Platform</source>
        <translation>Plochou na desku</translation>
    </message>
    <message>
        <source>Rotate Separately</source>
        <translation>Otáčet každý zvlášť</translation>
    </message>
    <message>
        <source>Space Between Models</source>
        <translation>Mezera mezi modely</translation>
    </message>
    <message>
        <source>Place taller models in the middle</source>
        <translation>Vyšší modely doprostřed</translation>
    </message>
    <message>
        <source>Uniform Scaling</source>
        <translation>Zachovat poměr stran</translation>
    </message>
    <message>
        <source>Something went wrong during generating supports!</source>
        <translation>Při vytváření podpor se něco pokazilo!</translation>
    </message>
    <message>
        <source>An error occurred while accessing the server.</source>
        <translation>Při přístupu k serveru došlo k chybě.</translation>
    </message>
    <message>
        <source>Once cleared, you cannot undo or redo the previous steps. Are you sure to clear undo stack?</source>
        <translation>Po vymazání nelze předchozí kroky vrátit ani zopakovat. Opravdu vyprázdnit historii kroků?</translation>
    </message>
    <message>
        <source>Do you want to abort printing?</source>
        <translation>Chcete přerušit tisk?</translation>
    </message>
    <message>
        <source>Saving file task is in progress, do you want to abort it?</source>
        <translation>Probíhá ukládání souboru. Chcete ho přerušit?</translation>
    </message>
    <message>
        <source>Slice task is in progress, do you want to abort it?</source>
        <translation>Probíhá slicování. Chcete ho přerušit?</translation>
    </message>
    <message>
        <source>Print task is in progress, do you want to abort it?</source>
        <translation>Probíhá tisková úloha. Chcete ji přerušit?</translation>
    </message>
    <message>
        <source>Do you want to disconnect machine?</source>
        <translation>Chcete odpojit tiskárnu?</translation>
    </message>
    <message>
        <source>If the model with supports or holes extracts shell successfully, the supports and holes will be removed. Are you sure you would do that?</source>
        <translation>Po úspěšném vytvoření skořepiny modelu s podporami nebo otvory budou podpory a otvory odstraněny. Opravdu to chcete udělat?</translation>
    </message>
    <message>
        <source>The file %1 already exists. Do you want to overwrite it?</source>
        <translation>Soubor %1 již existuje. Chcete ho přepsat?</translation>
    </message>
    <message>
        <source>If the model with holes information is saved as %1, the part will be saved without the holes information. Are you sure you would do that?</source>
        <translation>Pokud model s otvory uložíte jako %1, uloží se bez informací o otvorech. Opravdu to chcete udělat?</translation>
    </message>
    <message>
        <source>If the model with supports is saved as %1, Quendralix will not able to distinguish between the original model and the support after being reloaded, which may decrease the printing quality. Are you sure you would do that?</source>
        <translation>Pokud model s podporami uložíte jako %1, Quendralix po opětovném načtení nerozliší model od podpor, což může zhoršit kvalitu tisku. Opravdu to chcete udělat?</translation>
    </message>
    <message>
        <source>Auto Supports will delete current supports, sure to continue?</source>
        <translation>Automatické podpory smažou stávající podpory. Pokračovat?</translation>
    </message>
    <message>
        <source>Are you Sure to remove material &quot;%1&quot;?</source>
        <translation>Opravdu odstranit materiál „%1“?</translation>
    </message>
    <message>
        <source>Are you Sure to remove profile &quot;%1&quot;?</source>
        <translation>Opravdu odstranit profil „%1“?</translation>
    </message>
    <message>
        <source>Network error!</source>
        <translation>Chyba sítě!</translation>
    </message>
    <message>
        <source>Connect failed!</source>
        <translation>Připojení selhalo!</translation>
    </message>
    <message>
        <source>Something went wrong during Cutting model!</source>
        <translation>Při řezání modelu se něco pokazilo!</translation>
    </message>
    <message>
        <source>The name length of %1 reaches the 36-byte limit, please shorten the length and reload the file before printing.</source>
        <translation>Název %1 dosahuje limitu 36 bajtů. Před tiskem ho zkraťte a soubor znovu načtěte.</translation>
    </message>
    <message>
        <source>The file name is over 36 bytes to send to 3D printer by USB or Wi-Fi connection. shorten the name to %1?</source>
        <translation>Název souboru přesahuje 36 bajtů povolených pro odeslání do 3D tiskárny přes USB nebo Wi-Fi. Zkrátit ho na %1?</translation>
    </message>
    <message>
        <source>The printing file is out of the print range, the printer cannot print it. </source>
        <translation>Tiskový soubor přesahuje tiskovou oblast, tiskárna ho nemůže vytisknout. </translation>
    </message>
    <message>
        <source>Invalid material name entered.</source>
        <translation>Zadaný název materiálu je neplatný.</translation>
    </message>
    <message>
        <source>Invalid profile name entered.</source>
        <translation>Zadaný název profilu je neplatný.</translation>
    </message>
    <message>
        <source>Load file failed</source>
        <translation>Soubor se nepodařilo načíst</translation>
    </message>
    <message>
        <source>Not support open multiple files once a time, except that file type is STL or OBJ or 3MF or SLC.</source>
        <translation>Najednou lze otevřít více souborů jen typu STL, OBJ, 3MF nebo SLC.</translation>
    </message>
    <message>
        <source>Machine is busy, pending...</source>
        <translation>Tiskárna je zaneprázdněná, čekám...</translation>
    </message>
    <message>
        <source>Somthing went wrong during Spliting Holes!</source>
        <translation>Při vrtání otvorů se něco pokazilo!</translation>
    </message>
    <message>
        <source>A material with this name already exists.</source>
        <translation>Materiál s tímto názvem již existuje.</translation>
    </message>
    <message>
        <source>Errors has occured to the model. You can</source>
        <translation>Model obsahuje chyby. Můžete</translation>
    </message>
    <message>
        <source>Model is out of print maximum size after size adjusting , do you want to continue slicing?</source>
        <translation>Po korekci rozměrů model přesahuje největší tiskovou velikost. Pokračovat ve slicování?</translation>
    </message>
    <message>
        <source>This model is off the platform, do you want to put it on the platform?</source>
        <translation>Tento model neleží na desce. Položit ho na desku?</translation>
    </message>
    <message>
        <source>Models are off the platform, do you want to continue slicing?</source>
        <translation>Modely neleží na desce. Pokračovat ve slicování?</translation>
    </message>
    <message>
        <source>Over-heighted after adding raft, are you sure to continue slicing?</source>
        <translation>Po přidání podložky je model příliš vysoký. Opravdu pokračovat ve slicování?</translation>
    </message>
    <message>
        <source>No available cut plane. Draw a plane with your mouse first and then use the Cut function.</source>
        <translation>Není k dispozici rovina řezu. Nejprve nakreslete rovinu myší a pak použijte řez.</translation>
    </message>
    <message>
        <source>No machine available.</source>
        <translation>Není k dispozici žádná tiskárna.</translation>
    </message>
    <message>
        <source>File missing or can&apos;t find any application to open the %1 file.</source>
        <translation>Soubor chybí nebo nebyla nalezena aplikace pro otevření souboru %1.</translation>
    </message>
    <message>
        <source>Out of memory!</source>
        <translation>Nedostatek paměti!</translation>
    </message>
    <message>
        <source>Out of memory! You can have a try by clicking [Edit]--[Clear Undo-Stack] to release memory.</source>
        <translation>Nedostatek paměti! Zkuste uvolnit paměť příkazem [Úpravy]--[Vyprázdnit historii kroků].</translation>
    </message>
    <message>
        <source>A profile with this name already exists.</source>
        <translation>Profil s tímto názvem již existuje.</translation>
    </message>
    <message>
        <source>Whether to delete the added support before supporting automatically?</source>
        <translation>Smazat přidané podpory před automatickým podepřením?</translation>
    </message>
    <message>
        <source>Save changes to this file before closing?</source>
        <translation>Uložit změny v tomto souboru před zavřením?</translation>
    </message>
    <message>
        <source>Save supports to this file now?</source>
        <translation>Uložit podpory do tohoto souboru nyní?</translation>
    </message>
    <message>
        <source>The model has been repaired.</source>
        <translation>Model byl opraven.</translation>
    </message>
    <message>
        <source>An error occurs when preprocessing for adding supports.</source>
        <translation>Při přípravě přidání podpor došlo k chybě.</translation>
    </message>
    <message>
        <source>An error occurs when extracting shells of selected models.</source>
        <translation>Při vytváření skořepiny vybraných modelů došlo k chybě.</translation>
    </message>
    <message>
        <source>Failed to remove file %1. Try again with a different file name.</source>
        <translation>Soubor %1 se nepodařilo odstranit. Zkuste jiný název souboru.</translation>
    </message>
    <message>
        <source>Something went wrong during repairing model!</source>
        <translation>Při opravě modelu se něco pokazilo!</translation>
    </message>
    <message>
        <source>Save file failed</source>
        <translation>Soubor se nepodařilo uložit</translation>
    </message>
    <message>
        <source>There&apos;s nothing in scene, load a model and click Print again.</source>
        <translation>Scéna je prázdná. Načtěte model a znovu klikněte na Tisk.</translation>
    </message>
    <message>
        <source>Something went wrong during sending printing file!</source>
        <translation>Při odesílání tiskového souboru se něco pokazilo!</translation>
    </message>
    <message>
        <source>Something went wrong during slicing!</source>
        <translation>Při slicování se něco pokazilo!</translation>
    </message>
    <message>
        <source>You are running the latest version of Quendralix.</source>
        <translation>Používáte nejnovější verzi Quendralix.</translation>
    </message>
    <message>
        <source>A new version of Quendralix is available, would you like to download?</source>
        <translation>Je k dispozici nová verze Quendralix. Chcete ji stáhnout?</translation>
    </message>
    <message>
        <source>Support structures generation finished.</source>
        <translation>Vytváření podpor dokončeno.</translation>
    </message>
    <message>
        <source>Last task is in progress, pending...</source>
        <translation>Probíhá předchozí úloha, čekám...</translation>
    </message>
    <message>
        <source>Printer&apos;s TF card is out of space.</source>
        <translation>Na kartě TF tiskárny není místo.</translation>
    </message>
    <message>
        <source>Unknown error!</source>
        <translation>Neznámá chyba!</translation>
    </message>
    <message>
        <source>The VGA card can only support old versions of OpenGL. You are suggested updating the driver so that it can support OpenGL 2.1 or above.</source>
        <translation>Grafická karta podporuje jen staré verze OpenGL. Aktualizujte ovladač, aby podporoval OpenGL 2.1 nebo novější.</translation>
    </message>
    <message>
        <source>Modle with supports cannot support function of Surface to Platform.</source>
        <translation>Model s podporami nemůže použít funkci „Plochou na desku“.</translation>
    </message>
    <message>
        <source>Shell extraction succeed!</source>
        <translation>Skořepina úspěšně vytvořena!</translation>
    </message>
    <message>
        <source>The parameter of &quot;Raise Height&quot; has been modified. The existing support needs to be deleted before supporting automatically. Do you want to continue?</source>
        <translation>Parametr „Výška zvednutí“ byl změněn. Před automatickým podepřením je třeba smazat stávající podpory. Chcete pokračovat?</translation>
    </message>
    <message>
        <source>Feedback title can not be blank.</source>
        <translation>Název zpětné vazby nesmí být prázdný.</translation>
    </message>
    <message>
        <source>Feedback content can not be blank.</source>
        <translation>Obsah zpětné vazby nesmí být prázdný.</translation>
    </message>
    <message>
        <source>Feedback title is too long, can not exceed %1 byte.</source>
        <translation>Název zpětné vazby je příliš dlouhý, nejvýše %1 bajtů.</translation>
    </message>
    <message>
        <source>Feedback content is too long, can not exceed %1 byte.</source>
        <translation>Obsah zpětné vazby je příliš dlouhý, nejvýše %1 bajtů.</translation>
    </message>
    <message>
        <source>Can not attach more than %1 file.</source>
        <translation>Nelze přiložit více než %1 souborů.</translation>
    </message>
    <message>
        <source>Size of attached file can not exceed %1M.</source>
        <translation>Velikost přílohy nesmí přesáhnout %1M.</translation>
    </message>
    <message>
        <source>Errors occurred while sending feedback.</source>
        <translation>Při odesílání zpětné vazby došlo k chybám.</translation>
    </message>
    <message>
        <source>Thank you for your valuable suggestion, we will make improvements according to your suggestion.</source>
        <translation>Děkujeme za cenný návrh, podle něj provedeme vylepšení.</translation>
    </message>
    <message>
        <source>Are you sure to terminate sending feedback?</source>
        <translation>Opravdu ukončit odesílání zpětné vazby?</translation>
    </message>
    <message>
        <source>You can change the machine type via [Print]-&gt;[Machine Type] on the menu bar.</source>
        <translation>Typ tiskárny lze změnit v nabídce [Tisk]-&gt;[Typ tiskárny].</translation>
    </message>
    <message>
        <source>Double click surface to touch build platform.</source>
        <translation>Dvakrát klikněte na plochu, která má ležet na desce.</translation>
    </message>
    <message>
        <source>Select this option to make each model rotate about its center.</source>
        <translation>Zaškrtněte, aby se každý model otáčel kolem svého středu.</translation>
    </message>
    <message>
        <source>File loaded only in part</source>
        <translation>Soubor načten jen zčásti</translation>
    </message>
    <message>
        <source>The file does not exist.</source>
        <translation>Soubor neexistuje.</translation>
    </message>
    <message>
        <source>This is a folder, not a file.</source>
        <translation>Toto je složka, ne soubor.</translation>
    </message>
    <message>
        <source>The file is empty.</source>
        <translation>Soubor je prázdný.</translation>
    </message>
    <message>
        <source>You have no permission to read this file.</source>
        <translation>Nemáte oprávnění číst tento soubor.</translation>
    </message>
    <message>
        <source>The file cannot be read.</source>
        <translation>Soubor nelze přečíst.</translation>
    </message>
    <message>
        <source>The file is damaged: it was cut short and holds %1 of the %2 triangles its header names.</source>
        <translation>Soubor je poškozený: byl zkrácen a obsahuje %1 z %2 trojúhelníků, které uvádí jeho hlavička.</translation>
    </message>
    <message>
        <source>The file is damaged: it was cut short inside a facet; %1 of its %2 facets are whole.</source>
        <translation>Soubor je poškozený: byl zkrácen uprostřed plošky; %1 z jeho %2 plošek je celých.</translation>
    </message>
    <message>
        <source>The file is damaged: %1 of its %2 triangles name vertices the file does not hold.</source>
        <translation>Soubor je poškozený: %1 z jeho %2 trojúhelníků odkazuje na vrcholy, které soubor neobsahuje.</translation>
    </message>
    <message>
        <source>The 3MF package cannot be read: %1</source>
        <translation>Balíček 3MF nelze přečíst: %1</translation>
    </message>
    <message>
        <source>The 3MF package lacks its model part %1.</source>
        <translation>Balíčku 3MF chybí jeho modelová část %1.</translation>
    </message>
    <message>
        <source>The 3MF package holds no usable mesh.</source>
        <translation>Balíček 3MF neobsahuje žádnou použitelnou síť.</translation>
    </message>
    <message>
        <source>%1 of its %2 objects hold no usable mesh and were left out.</source>
        <translation>%1 z jeho %2 objektů neobsahuje použitelnou síť a byly vynechány.</translation>
    </message>
    <message>
        <source>The file is not in %1 format: it has no valid header.</source>
        <translation>Soubor není ve formátu %1: nemá platnou hlavičku.</translation>
    </message>
    <message>
        <source>The file is not in %1 format: it holds no facets.</source>
        <translation>Soubor není ve formátu %1: neobsahuje žádné plošky.</translation>
    </message>
    <message>
        <source>The file is not in %1 format: it holds no vertices.</source>
        <translation>Soubor není ve formátu %1: neobsahuje žádné vrcholy.</translation>
    </message>
    <message>
        <source>The file is not in %1 format: it holds no faces.</source>
        <translation>Soubor není ve formátu %1: neobsahuje žádné stěny.</translation>
    </message>
    <message>
        <source>%1 has no network or USB link to connect to.
First choose a machine type that has one under %2:
%3.</source>
        <translation>%1 nemá síťové ani USB připojení.
Nejprve zvolte typ stroje, který jej má, v nabídce %2:
%3.</translation>
    </message>
    <message>
        <source>Support structures generation finished, but %1 support points got no support: a pillar from them would pass through the model. They are marked in red while supports are edited; add supports there by hand or turn the model.</source>
        <translation>Generování podpěr dokončeno, ale %1 podpůrných bodů nedostalo podpěru: sloupek z nich by prošel modelem. Při úpravě podpěr jsou označeny červeně; přidejte tam podpěry ručně nebo model otočte.</translation>
    </message>
</context>
<context>
    <name>gcode</name>
    <message>
        <source>Print</source>
        <translation>Tisk</translation>
    </message>
</context>
<context>
    <name>material</name>
    <message>
        <source>Quorane Standard Grey</source>
        <translation>Quorane Standard šedá</translation>
    </message>
    <message>
        <source>Quorane Standard White</source>
        <translation>Quorane Standard bílá</translation>
    </message>
    <message>
        <source>Quorane Standard Transparent</source>
        <translation>Quorane Standard průhledná</translation>
    </message>
    <message>
        <source>Quorane Standard Red</source>
        <translation>Quorane Standard červená</translation>
    </message>
    <message>
        <source>Quorane Standard Green</source>
        <translation>Quorane Standard zelená</translation>
    </message>
    <message>
        <source>Quorane Standard Black</source>
        <translation>Quorane Standard černá</translation>
    </message>
    <message>
        <source>Quorane ABS-like Grey</source>
        <translation>Quorane ABS-like šedá</translation>
    </message>
    <message>
        <source>Quorane Washable Grey</source>
        <translation>Quorane vodou omyvatelná šedá</translation>
    </message>
    <message>
        <source>Quorane Washable White</source>
        <translation>Quorane vodou omyvatelná bílá</translation>
    </message>
    <message>
        <source>Quorane Washable Beige</source>
        <translation>Quorane vodou omyvatelná béžová</translation>
    </message>
    <message>
        <source>[Custom Material]</source>
        <translation>[Vlastní materiál]</translation>
    </message>
</context>
<context>
    <name>raft</name>
    <message>
        <source>Margin</source>
        <translation>Okraj</translation>
    </message>
</context>
<context>
    <name>resolution</name>
    <message>
        <source>General</source>
        <translation>Obecné</translation>
    </message>
    <message>
        <source>VOV1200 Dental Cast (Crown &amp; Bridge)</source>
        <translation>VOV1200 zubní odlitek (korunky a můstky)</translation>
    </message>
    <message>
        <source>VOV1200 Dental Cast (Partial frame)</source>
        <translation>VOV1200 zubní odlitek (částečná kostra)</translation>
    </message>
    <message>
        <source>Vazizavod Guide HR</source>
        <translation>Vazizavod šablona HR</translation>
    </message>
    <message>
        <source>Vazizavod Tray HR</source>
        <translation>Vazizavod lžíce HR</translation>
    </message>
    <message>
        <source>Vazizavod Cast HR</source>
        <translation>Vazizavod odlitek HR</translation>
    </message>
    <message>
        <source>Vazizavod Splint HR</source>
        <translation>Vazizavod dlaha HR</translation>
    </message>
    <message>
        <source>Vazizavod Temp 385</source>
        <translation>Vazizavod provizorium 385</translation>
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
        <translation>Po řezu zůstanou nové modely na původním místě
a nebudou se již automaticky posouvat.</translation>
    </message>
    <message>
        <source>Unsupported File Type</source>
        <translation>Nepodporovaný typ souboru</translation>
    </message>
    <message>
        <source>Hold Ctrl key and click-drag mouse left to add Cross Connection or Inclined Support.</source>
        <translation>Podržte Ctrl a táhněte levým tlačítkem pro přidání křížového spojení nebo šikmé podpory.</translation>
    </message>
    <message>
        <source>Press Ctrl button and mouse left to delete support in region selection.</source>
        <translation>Podržte Ctrl a levým tlačítkem vyberte oblast, v níž se podpory smažou.</translation>
    </message>
    <message>
        <source>Click mouse left to select supports need editing (hold Ctrl to do multi selection),
click mouse right to edit selected supports.</source>
        <translation>Levým tlačítkem vyberte podpory k úpravě (s Ctrl více najednou),
pravým tlačítkem vybrané podpory upravíte.</translation>
    </message>
    <message>
        <source>Only add Auto Supports or do Clear Supports to the selected model.</source>
        <translation>Automatické podpory přidat nebo podpory smazat jen u vybraného modelu.</translation>
    </message>
    <message>
        <source>Used to ensure areas for generating supports on the model surface,
when value is higher, smaller angles of model surface in vertical
direction would not add supports.</source>
        <translation>Určuje oblasti povrchu modelu, kde vzniknou podpory;
čím vyšší hodnota, tím plochy s menším úhlem vůči svislici
nedostanou podpory.</translation>
    </message>
    <message>
        <source>The diameter size of support and model contact part. The bigger
diameter the stronger support, and the harder to remove.</source>
        <translation>Průměr místa, kde se podpora dotýká modelu. Čím větší
průměr, tím pevnější podpora a tím hůře se odstraňuje.</translation>
    </message>
    <message>
        <source>The angle between tip slope and the vertical direction, a smaller
angle makes a longer tip.</source>
        <translation>Úhel mezi bokem hrotu a svislicí; menší
úhel dává delší hrot.</translation>
    </message>
    <message>
        <source>The diameter of support post, the larger the diameter of supporting
the stronger it will be, the more difficult to remove.</source>
        <translation>Průměr sloupku podpory; čím větší průměr, tím je podpora
pevnější a hůře se odstraňuje.</translation>
    </message>
    <message>
        <source>The diameter of the bottom post, the larger the base diameter the
easier supports stick to the built plate, the more difficult to remove.</source>
        <translation>Průměr spodního sloupku; čím větší průměr základny, tím lépe
podpory drží na desce a tím hůře se odstraňují.</translation>
    </message>
    <message>
        <source>The height of the support at the bottom of the bold part, the higher the
base height, the stronger support bottom, the more difficult to remove.</source>
        <translation>Výška zesílené spodní části podpory; čím vyšší základna,
tím pevnější spodek podpory a tím hůře se odstraňuje.</translation>
    </message>
    <message>
        <source>The spacing among posts, the smaller the value the closer the posts.</source>
        <translation>Rozestup sloupků; čím menší hodnota, tím hustěji.</translation>
    </message>
    <message>
        <source>Put the model to the entered Raise Height, then generate Auto Supports.
0 means not changing model position.</source>
        <translation>Zvedne model do zadané výšky a pak vytvoří automatické podpory.
0 znamená beze změny polohy modelu.</translation>
    </message>
    <message>
        <source>Connect the adjacent supports with a slash to get a stronger and more stable effect.</source>
        <translation>Spojí sousední podpory šikmou vzpěrou pro větší pevnost a stabilitu.</translation>
    </message>
    <message>
        <source>Connect part of support points with two supports nearby, no more independent
supports exist, thus reducing inner support and saving filament.</source>
        <translation>Spojí část bodů podepření se dvěma blízkými podporami, takže nezůstanou samostatné
podpory; ubude vnitřních podpor a ušetří se materiál.</translation>
    </message>
    <message>
        <source>Add a sphere ball at the end of support where support has contact with
model, making it more solid to connect support and model.</source>
        <translation>Přidá kuličku na konec podpory v místě dotyku s modelem,
aby podpora s modelem pevněji držela.</translation>
    </message>
    <message>
        <source>Bigger size in ball diameter make it more solid to connect support and
model but harder to remove the ball support after printing.</source>
        <translation>Větší průměr kuličky spojí podporu s modelem pevněji,
ale po tisku se podpora s kuličkou hůře odstraňuje.</translation>
    </message>
    <message>
        <source>Only generate supports automatically at the bottom of the model.</source>
        <translation>Automatické podpory jen pod spodkem modelu.</translation>
    </message>
    <message>
        <source>Determine which parts of model belong to the bottom, in which thickness
range will generate Auto Supports.</source>
        <translation>Určuje, které části modelu patří ke spodku; v tomto rozsahu
tloušťky vzniknou automatické podpory.</translation>
    </message>
    <message>
        <source>Generate supports which can contact with build plate only.</source>
        <translation>Vytvoří jen podpory, které dosáhnou na desku.</translation>
    </message>
    <message>
        <source>Setting variable layer height and ratio in specified Z-axis height, which all can be modified
by right click the model layer height column and add or delete variable layer height.</source>
        <translation>Nastaví proměnnou výšku vrstvy a její poměr v zadané výšce Z; vše lze změnit
kliknutím pravým tlačítkem na sloupec výšek vrstev a přidáním nebo smazáním výšky.</translation>
    </message>
    <message>
        <source>Set the ratio of the variable layer height relative to the base layer height,
which is set in the Expert Mode dialog box.</source>
        <translation>Poměr proměnné výšky vrstvy k základní výšce vrstvy,
která se nastavuje v dialogu expertního režimu.</translation>
    </message>
    <message>
        <source>Add setting of variable layer height and ratio in specified model height.</source>
        <translation>Přidá proměnnou výšku vrstvy a poměr v zadané výšce modelu.</translation>
    </message>
    <message>
        <source>Delete setting of variable layer height and ratio in specified model height.</source>
        <translation>Smaže proměnnou výšku vrstvy a poměr v zadané výšce modelu.</translation>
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
        <translation>Upravte své modely</translation>
    </message>
    <message>
        <source>Turn, pan and zoom the view; the models stay put.</source>
        <translation>Otáčejte, posouvejte a přibližujte pohled; modely zůstanou na místě.</translation>
    </message>
    <message>
        <source>Drag a picked model over the plate, or type its position.</source>
        <translation>Přetáhněte vybraný model po desce nebo zadejte jeho polohu.</translation>
    </message>
    <message>
        <source>Turn a picked model, or lay one of its faces on the plate.</source>
        <translation>Otočte vybraný model nebo položte jednu z jeho ploch na desku.</translation>
    </message>
    <message>
        <source>Make a picked model larger or smaller.</source>
        <translation>Zvětšete nebo zmenšete vybraný model.</translation>
    </message>
    <message>
        <source>Cut a picked model in two with a plane.</source>
        <translation>Rozřízněte vybraný model rovinou na dvě části.</translation>
    </message>
    <message>
        <source>From model to print</source>
        <translation>Od modelu k tisku</translation>
    </message>
    <message>
        <source>Put models, projects or sliced files on the plate.</source>
        <translation>Položte na desku modely, projekty nebo slicované soubory.</translation>
    </message>
    <message>
        <source>Add supports automatically or place them one by one.</source>
        <translation>Přidejte podpory automaticky nebo je umisťujte jednu po druhé.</translation>
    </message>
    <message>
        <source>Slice the plate for your machine and send or save the job.</source>
        <translation>Slicujte desku pro svou tiskárnu a úlohu odešlete nebo uložte.</translation>
    </message>
    <message>
        <source>Next steps</source>
        <translation>Další kroky</translation>
    </message>
    <message>
        <source>Menus</source>
        <translation>Nabídky</translation>
    </message>
    <message>
        <source>Slicing</source>
        <translation>Slicování</translation>
    </message>
    <message>
        <source>Printing</source>
        <translation>Tisk</translation>
    </message>
    <message>
        <source>This tour</source>
        <translation>Tento průvodce</translation>
    </message>
    <message>
        <source>Everything else is in the menus above the view: files, editing, printing, the view and help.</source>
        <translation>Vše ostatní najdete v nabídkách nad pohledem: soubory, úpravy, tisk, zobrazení a nápověda.</translation>
    </message>
    <message>
        <source>Print opens the slice settings: check the machine, the resin and the layer height, then slice.</source>
        <translation>Tisk otevře nastavení slicování: zkontrolujte tiskárnu, pryskyřici a výšku vrstvy a pak slicujte.</translation>
    </message>
    <message>
        <source>Connect the printer from the Print menu to send the sliced job, or save the file and print it from a USB stick.</source>
        <translation>Připojte tiskárnu z nabídky Tisk a odešlete úlohu, nebo soubor uložte a tiskněte z USB disku.</translation>
    </message>
    <message>
        <source>You can take this tour again at any time: %1 &gt; %2.</source>
        <translation>Tohoto průvodce můžete kdykoli spustit znovu: %1 &gt; %2.</translation>
    </message>
</context>
</TS>
