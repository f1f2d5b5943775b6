<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="it_IT" sourcelanguage="en_US">
<context>
    <name>CheckUpdateDlg</name>
    <message>
        <source>The update service is not configured.</source>
        <translation>Il servizio di aggiornamento non è configurato.</translation>
    </message>
</context>
<context>
    <name>FeedbackDlg</name>
    <message>
        <source>Feedback is not configured.</source>
        <translation>L&apos;invio di feedback non è configurato.</translation>
    </message>
</context>
<context>
    <name>PrintDlgMgr</name>
    <message>
        <source>The file name holds a line break or another control character, which the printer cannot take. Please rename the file before printing.</source>
        <translation>Il nome del file contiene un a capo o un altro carattere di controllo che la stampante non accetta. Rinominare il file prima di stampare.</translation>
    </message>
</context>
<context>
    <name>QAbstractSpinBox</name>
    <message>
        <source>&amp;Step up</source>
        <translation>&amp;Aumenta</translation>
    </message>
    <message>
        <source>Step &amp;down</source>
        <translation>&amp;Diminuisci</translation>
    </message>
    <message>
        <source>&amp;Select All</source>
        <translation>&amp;Seleziona tutto</translation>
    </message>
</context>
<context>
    <name>QColorDialog</name>
    <message>
        <source>Select Color</source>
        <translation>Seleziona colore</translation>
    </message>
    <message>
        <source>Hu&amp;e:</source>
        <translation>Tint&amp;a:</translation>
    </message>
    <message>
        <source>&amp;Sat:</source>
        <translation>&amp;Sat:</translation>
    </message>
    <message>
        <source>&amp;Val:</source>
        <translation>&amp;Val:</translation>
    </message>
    <message>
        <source>&amp;Red:</source>
        <translation>&amp;Rosso:</translation>
    </message>
    <message>
        <source>&amp;Green:</source>
        <translation>&amp;Verde:</translation>
    </message>
    <message>
        <source>Bl&amp;ue:</source>
        <translation>Bl&amp;u:</translation>
    </message>
    <message>
        <source>A&amp;lpha channel:</source>
        <translation>Canale a&amp;lfa:</translation>
    </message>
    <message>
        <source>&amp;Basic colors</source>
        <translation>Colori di &amp;base</translation>
    </message>
    <message>
        <source>&amp;Custom colors</source>
        <translation>&amp;Colori personalizzati</translation>
    </message>
    <message>
        <source>Cursor at %1, %2, color: %3
Press ESC to cancel</source>
        <translation>Cursore a %1, %2, colore: %3
Premere Esc per annullare</translation>
    </message>
    <message>
        <source>&amp;Add to Custom Colors</source>
        <translation>&amp;Aggiungi ai colori personalizzati</translation>
    </message>
    <message>
        <source>Pick Screen Color</source>
        <translation>Preleva colore dallo schermo</translation>
    </message>
</context>
<context>
    <name>QDialog</name>
    <message>
        <source>What&apos;s This?</source>
        <translation>Che cos&apos;è?</translation>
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
        <translation>Annulla</translation>
    </message>
</context>
<context>
    <name>QFileDialog</name>
    <message>
        <source>All Files (*)</source>
        <translation>Tutti i file (*)</translation>
    </message>
    <message>
        <source>Directories</source>
        <translation>Cartelle</translation>
    </message>
    <message>
        <source>&amp;Open</source>
        <translation>&amp;Apri</translation>
    </message>
    <message>
        <source>&amp;Save</source>
        <translation>&amp;Salva</translation>
    </message>
    <message>
        <source>Open</source>
        <translation>Apri</translation>
    </message>
    <message>
        <source>%1 already exists.
Do you want to replace it?</source>
        <translation>%1 esiste già.
Vuoi sostituirlo?</translation>
    </message>
    <message>
        <source>%1
File not found.
Please verify the correct file name was given.</source>
        <translation>%1
File non trovato.
Verifica che sia stato inserito il nome corretto del file.</translation>
    </message>
    <message>
        <source>My Computer</source>
        <translation>Il mio computer</translation>
    </message>
    <message>
        <source>&amp;Rename</source>
        <translation>&amp;Rinomina</translation>
    </message>
    <message>
        <source>&amp;Delete</source>
        <translation>&amp;Elimina</translation>
    </message>
    <message>
        <source>Show &amp;hidden files</source>
        <translation>Mostra i &amp;file nascosti</translation>
    </message>
    <message>
        <source>Back</source>
        <translation>Indietro</translation>
    </message>
    <message>
        <source>Parent Directory</source>
        <translation>Cartella superiore</translation>
    </message>
    <message>
        <source>List View</source>
        <translation>Vista a elenco</translation>
    </message>
    <message>
        <source>Detail View</source>
        <translation>Vista dettagliata</translation>
    </message>
    <message>
        <source>Files of type:</source>
        <translation>File di tipo:</translation>
    </message>
    <message>
        <source>Directory:</source>
        <translation>Cartella:</translation>
    </message>
    <message>
        <source>%1
Directory not found.
Please verify the correct directory name was given.</source>
        <translation>%1
Cartella non trovata.
Verifica che sia stato inserito il nome corretto della cartella.</translation>
    </message>
    <message>
        <source>&apos;%1&apos; is write protected.
Do you want to delete it anyway?</source>
        <translation>&apos;%1&apos; è protetto da scrittura.
Vuoi eliminarlo comunque?</translation>
    </message>
    <message>
        <source>Are sure you want to delete &apos;%1&apos;?</source>
        <translation>Eliminare davvero &apos;%1&apos;?</translation>
    </message>
    <message>
        <source>Could not delete directory.</source>
        <translation>Impossibile rimuovere la cartella.</translation>
    </message>
    <message>
        <source>Recent Places</source>
        <translation>Risorse recenti</translation>
    </message>
    <message>
        <source>Save As</source>
        <translation>Salva come</translation>
    </message>
    <message>
        <source>Drive</source>
        <translation>Unità</translation>
    </message>
    <message>
        <source>File</source>
        <translation>File</translation>
    </message>
    <message>
        <source>Unknown</source>
        <translation>Sconosciuto</translation>
    </message>
    <message>
        <source>Find Directory</source>
        <translation>Trova cartella</translation>
    </message>
    <message>
        <source>Show </source>
        <translation>Mostra </translation>
    </message>
    <message>
        <source>Forward</source>
        <translation>Vai avanti</translation>
    </message>
    <message>
        <source>New Folder</source>
        <translation>Nuova cartella</translation>
    </message>
    <message>
        <source>&amp;New Folder</source>
        <translation>&amp;Nuova cartella</translation>
    </message>
    <message>
        <source>&amp;Choose</source>
        <translation>S&amp;cegli</translation>
    </message>
    <message>
        <source>Remove</source>
        <translation>Elimina</translation>
    </message>
    <message>
        <source>File &amp;name:</source>
        <translation>&amp;Nome del file:</translation>
    </message>
    <message>
        <source>Look in:</source>
        <translation>Cerca in:</translation>
    </message>
    <message>
        <source>Create New Folder</source>
        <translation>Crea nuova cartella</translation>
    </message>
    <message>
        <source>All Files (*.*)</source>
        <translation>Tutti i file (*.*)</translation>
    </message>
</context>
<context>
    <name>QGnomeTheme</name>
    <message>
        <source>&amp;Cancel</source>
        <translation>&amp;Annulla</translation>
    </message>
</context>
<context>
    <name>QLineEdit</name>
    <message>
        <source>&amp;Undo</source>
        <translation>Ann&amp;ulla</translation>
    </message>
    <message>
        <source>&amp;Redo</source>
        <translation>&amp;Rifai</translation>
    </message>
    <message>
        <source>Cu&amp;t</source>
        <translation>&amp;Taglia</translation>
    </message>
    <message>
        <source>&amp;Copy</source>
        <translation>&amp;Copia</translation>
    </message>
    <message>
        <source>&amp;Paste</source>
        <translation>&amp;Incolla</translation>
    </message>
    <message>
        <source>Delete</source>
        <translation>Elimina</translation>
    </message>
    <message>
        <source>Select All</source>
        <translation>Seleziona tutto</translation>
    </message>
</context>
<context>
    <name>QPlatformTheme</name>
    <message>
        <source>&amp;Yes</source>
        <translation>&amp;Sì</translation>
    </message>
    <message>
        <source>&amp;No</source>
        <translation>&amp;No</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Annulla</translation>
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
        <translation>Ann&amp;ulla</translation>
    </message>
    <message>
        <source>&amp;Redo</source>
        <translation>&amp;Rifai</translation>
    </message>
    <message>
        <source>Cu&amp;t</source>
        <translation>&amp;Taglia</translation>
    </message>
    <message>
        <source>&amp;Copy</source>
        <translation>&amp;Copia</translation>
    </message>
    <message>
        <source>&amp;Paste</source>
        <translation>&amp;Incolla</translation>
    </message>
    <message>
        <source>Delete</source>
        <translation>Elimina</translation>
    </message>
    <message>
        <source>Select All</source>
        <translation>Seleziona tutto</translation>
    </message>
</context>
<context>
    <name>TaskAbortMgr</name>
    <message>
        <source>The task has not stopped yet. Please wait a moment and try again.</source>
        <translation>L&apos;attività non si è ancora fermata. Attendere un momento e riprovare.</translation>
    </message>
</context>
<context>
    <name>count</name>
    <message>
        <source>Layers</source>
        <translation>Strati</translation>
    </message>
</context>
<context>
    <name>cut</name>
    <message>
        <source>Direction</source>
        <translation>Direzione</translation>
    </message>
    <message>
        <source>Position</source>
        <translation>Posizione</translation>
    </message>
</context>
<context>
    <name>def</name>
    <message>
        <source>About Quendralix</source>
        <translation>Informazioni su Quendralix</translation>
    </message>
    <message>
        <source>Quendralix</source>
        <translation>Quendralix</translation>
    </message>
    <message>
        <source>Connect Machine</source>
        <translation>Connetti macchina</translation>
    </message>
    <message>
        <source>Check for Updates</source>
        <translation>Verifica aggiornamenti</translation>
    </message>
    <message>
        <source>Set Cut Plane</source>
        <translation>Imposta piano di taglio</translation>
    </message>
    <message>
        <source>Edit Support</source>
        <translation>Modifica supporti</translation>
    </message>
    <message>
        <source>Error</source>
        <translation>Errore</translation>
    </message>
    <message>
        <source>File List</source>
        <translation>Elenco file</translation>
    </message>
    <message>
        <source>Hole Options</source>
        <translation>Opzioni fori</translation>
    </message>
    <message>
        <source>Extract Shell Options</source>
        <translation>Opzioni di estrazione guscio</translation>
    </message>
    <message>
        <source>Information</source>
        <translation>Informazioni</translation>
    </message>
    <message>
        <source>Set Position</source>
        <translation>Imposta posizione</translation>
    </message>
    <message>
        <source>Preferences</source>
        <translation>Preferenze</translation>
    </message>
    <message>
        <source>Set Rotation</source>
        <translation>Imposta rotazione</translation>
    </message>
    <message>
        <source>Save New Material</source>
        <translation>Salva nuovo materiale</translation>
    </message>
    <message>
        <source>Save New Profile</source>
        <translation>Salva nuovo profilo</translation>
    </message>
    <message>
        <source>Set Dimensions</source>
        <translation>Imposta dimensioni</translation>
    </message>
    <message>
        <source>Select a file for loading</source>
        <translation>Seleziona un file da caricare</translation>
    </message>
    <message>
        <source>Select type of Machine</source>
        <translation>Seleziona il tipo di macchina</translation>
    </message>
    <message>
        <source>Select a path for saving file</source>
        <translation>Seleziona dove salvare il file</translation>
    </message>
    <message>
        <source>Print</source>
        <translation>Stampa</translation>
    </message>
    <message>
        <source>Supports Options</source>
        <translation>Opzioni supporti</translation>
    </message>
    <message>
        <source>Feedback</source>
        <translation>Feedback</translation>
    </message>
    <message>
        <source>Set View</source>
        <translation>Imposta vista</translation>
    </message>
    <message>
        <source>Warning</source>
        <translation>Avviso</translation>
    </message>
    <message>
        <source>Contact Us</source>
        <translation>Contattaci</translation>
    </message>
    <message>
        <source>&amp;File</source>
        <translation>&amp;File</translation>
    </message>
    <message>
        <source>&amp;Edit</source>
        <translation>&amp;Modifica</translation>
    </message>
    <message>
        <source>&amp;Print</source>
        <translation>&amp;Stampa</translation>
    </message>
    <message>
        <source>&amp;View</source>
        <translation>&amp;Visualizza</translation>
    </message>
    <message>
        <source>&amp;Help</source>
        <translation>&amp;Aiuto</translation>
    </message>
    <message>
        <source>New Project</source>
        <translation>Nuovo progetto</translation>
    </message>
    <message>
        <source>Save Project</source>
        <translation>Salva progetto</translation>
    </message>
    <message>
        <source>Load File...</source>
        <translation>Carica file...</translation>
    </message>
    <message>
        <source>Save As...</source>
        <translation>Salva con nome...</translation>
    </message>
    <message>
        <source>Examples</source>
        <translation>Esempi</translation>
    </message>
    <message>
        <source>Recent Files</source>
        <translation>File recenti</translation>
    </message>
    <message>
        <source>Clear recent files</source>
        <translation>Cancella file recenti</translation>
    </message>
    <message>
        <source>Quit</source>
        <translation>Esci</translation>
    </message>
    <message>
        <source>Undo</source>
        <translation>Annulla</translation>
    </message>
    <message>
        <source>Redo</source>
        <translation>Ripeti</translation>
    </message>
    <message>
        <source>Empty Undo-Stack</source>
        <translation>Svuota cronologia annullamenti</translation>
    </message>
    <message>
        <source>Select All</source>
        <translation>Seleziona tutto</translation>
    </message>
    <message>
        <source>Duplicate</source>
        <translation>Duplica</translation>
    </message>
    <message>
        <source>Delete</source>
        <translation>Elimina</translation>
    </message>
    <message>
        <source>Auto Layout All</source>
        <translation>Disponi tutto automaticamente</translation>
    </message>
    <message>
        <source>Mirror Models</source>
        <translation>Specchia modelli</translation>
    </message>
    <message>
        <source>Mirror X</source>
        <translation>Specchia X</translation>
    </message>
    <message>
        <source>Mirror Y</source>
        <translation>Specchia Y</translation>
    </message>
    <message>
        <source>Mirror Z</source>
        <translation>Specchia Z</translation>
    </message>
    <message>
        <source>Repair Models</source>
        <translation>Ripara modelli</translation>
    </message>
    <message>
        <source>Supports</source>
        <translation>Supporti</translation>
    </message>
    <message>
        <source>Leading Hole</source>
        <translation>Foro di drenaggio</translation>
    </message>
    <message>
        <source>Extract Shell</source>
        <translation>Estrai guscio</translation>
    </message>
    <message>
        <source>Multi-Stacking</source>
        <translation>Impilamento multiplo</translation>
    </message>
    <message>
        <source>Disconnect</source>
        <translation>Disconnetti</translation>
    </message>
    <message>
        <source>Machine Type</source>
        <translation>Tipo di macchina</translation>
    </message>
    <message>
        <source>Perspective</source>
        <translation>Prospettica</translation>
    </message>
    <message>
        <source>Orthographic</source>
        <translation>Ortografica</translation>
    </message>
    <message>
        <source>Home View</source>
        <translation>Vista iniziale</translation>
    </message>
    <message>
        <source>Top View</source>
        <translation>Vista dall&apos;alto</translation>
    </message>
    <message>
        <source>Bottom View</source>
        <translation>Vista dal basso</translation>
    </message>
    <message>
        <source>Left View</source>
        <translation>Vista da sinistra</translation>
    </message>
    <message>
        <source>Right View</source>
        <translation>Vista da destra</translation>
    </message>
    <message>
        <source>Front View</source>
        <translation>Vista frontale</translation>
    </message>
    <message>
        <source>Back View</source>
        <translation>Vista posteriore</translation>
    </message>
    <message>
        <source>Show Model Outline</source>
        <translation>Mostra contorno del modello</translation>
    </message>
    <message>
        <source>Show Model Slice Outline</source>
        <translation>Mostra contorno della sezione del modello</translation>
    </message>
    <message>
        <source>Show Steep Overhang</source>
        <translation>Mostra sporgenze ripide</translation>
    </message>
    <message>
        <source>Show Support Points Only</source>
        <translation>Mostra solo i punti di supporto</translation>
    </message>
    <message>
        <source>Enable/Disable</source>
        <translation>Attiva/Disattiva</translation>
    </message>
    <message>
        <source>Set Overhang Threshold</source>
        <translation>Imposta soglia di sporgenza</translation>
    </message>
    <message>
        <source>Help Contents</source>
        <translation>Sommario della guida</translation>
    </message>
    <message>
        <source>First Run Wizard</source>
        <translation>Procedura guidata iniziale</translation>
    </message>
    <message>
        <source>Model Sharing</source>
        <translation>Condivisione modelli</translation>
    </message>
    <message>
        <source>Load</source>
        <translation>Carica</translation>
    </message>
    <message>
        <source>View</source>
        <translation>Vista</translation>
    </message>
    <message>
        <source>Move</source>
        <translation>Sposta</translation>
    </message>
    <message>
        <source>Rotate</source>
        <translation>Ruota</translation>
    </message>
    <message>
        <source>Scale</source>
        <translation>Scala</translation>
    </message>
    <message>
        <source>Cut</source>
        <translation>Taglia</translation>
    </message>
    <message>
        <source>Reset</source>
        <translation>Ripristina</translation>
    </message>
    <message>
        <source>On Platform</source>
        <translation>Sulla piattaforma</translation>
    </message>
    <message>
        <source>On Platform Separately</source>
        <translation>Singolarmente sulla piattaforma</translation>
    </message>
    <message>
        <source>Center</source>
        <translation>Centra</translation>
    </message>
    <message>
        <source>Inches-&gt;mm</source>
        <translation>Pollici-&gt;mm</translation>
    </message>
    <message>
        <source>mm-&gt;Inches</source>
        <translation>mm-&gt;Pollici</translation>
    </message>
    <message>
        <source>Maximun</source>
        <translation>Massimo</translation>
    </message>
    <message>
        <source>Start Cut</source>
        <translation>Avvia taglio</translation>
    </message>
    <message>
        <source>Use Right Extruder</source>
        <translation>Usa estrusore destro</translation>
    </message>
    <message>
        <source>Use Left Extruder</source>
        <translation>Usa estrusore sinistro</translation>
    </message>
    <message>
        <source>Abort</source>
        <translation>Interrompi</translation>
    </message>
    <message>
        <source>Back</source>
        <translation>Indietro</translation>
    </message>
    <message>
        <source>Add</source>
        <translation>Aggiungi</translation>
    </message>
    <message>
        <source>Edit</source>
        <translation>Modifica</translation>
    </message>
    <message>
        <source>Model Select</source>
        <translation>Selezione modello</translation>
    </message>
    <message>
        <source>Auto Supports</source>
        <translation>Supporti automatici</translation>
    </message>
    <message>
        <source>Clear Supports</source>
        <translation>Rimuovi supporti</translation>
    </message>
    <message>
        <source>Split Holes</source>
        <translation>Pratica i fori</translation>
    </message>
    <message>
        <source>Clear Holes</source>
        <translation>Rimuovi fori</translation>
    </message>
    <message>
        <source>Layer Operators</source>
        <translation>Operazioni sugli strati</translation>
    </message>
    <message>
        <source>Brackets Options</source>
        <translation>Opzioni base</translation>
    </message>
    <message>
        <source>Clear Posts</source>
        <translation>Rimuovi pilastri</translation>
    </message>
    <message>
        <source>Add/Delete</source>
        <translation>Aggiungi/Elimina</translation>
    </message>
    <message>
        <source>Done</source>
        <translation>Fine</translation>
    </message>
    <message>
        <source>Repair model</source>
        <translation>Ripara il modello</translation>
    </message>
    <message>
        <source>Delete model</source>
        <translation>Elimina il modello</translation>
    </message>
    <message>
        <source>Ignore</source>
        <translation>Ignora</translation>
    </message>
    <message>
        <source>Save As New</source>
        <translation>Salva come nuovo</translation>
    </message>
    <message>
        <source>Remove</source>
        <translation>Rimuovi</translation>
    </message>
    <message>
        <source>Save Configuration</source>
        <translation>Salva configurazione</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Annulla</translation>
    </message>
    <message>
        <source>Connect</source>
        <translation>Connetti</translation>
    </message>
    <message>
        <source>Continue</source>
        <translation>Continua</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Rescan</source>
        <translation>Ripeti ricerca</translation>
    </message>
    <message>
        <source>Restore Defaults</source>
        <translation>Ripristina predefiniti</translation>
    </message>
    <message>
        <source>Skip This Version</source>
        <translation>Salta questa versione</translation>
    </message>
    <message>
        <source>Submit</source>
        <translation>Invia</translation>
    </message>
    <message>
        <source>More Options &gt;&gt;</source>
        <translation>Altre opzioni &gt;&gt;</translation>
    </message>
    <message>
        <source>Draw With Mouse</source>
        <translation>Disegna con il mouse</translation>
    </message>
    <message>
        <source>Plane X</source>
        <translation>Piano X</translation>
    </message>
    <message>
        <source>Plane Y</source>
        <translation>Piano Y</translation>
    </message>
    <message>
        <source>Plane Z</source>
        <translation>Piano Z</translation>
    </message>
    <message>
        <source>Keep parts in place</source>
        <translation>Mantieni le parti in posizione</translation>
    </message>
    <message>
        <source>Estimated Print Time</source>
        <translation>Tempo di stampa stimato</translation>
    </message>
    <message>
        <source>Estimated Material</source>
        <translation>Materiale stimato</translation>
    </message>
    <message>
        <source>Hours</source>
        <translation>Ore</translation>
    </message>
    <message>
        <source>Minutes</source>
        <translation>Minuti</translation>
    </message>
    <message>
        <source>Millilitre</source>
        <translation>Millilitri</translation>
    </message>
    <message>
        <source>Machine Status</source>
        <translation>Stato della macchina</translation>
    </message>
    <message>
        <source>Ready</source>
        <translation>Pronta</translation>
    </message>
    <message>
        <source>Busy</source>
        <translation>Occupata</translation>
    </message>
    <message>
        <source>Preheat</source>
        <translation>Preriscaldamento</translation>
    </message>
    <message>
        <source>Printing</source>
        <translation>In stampa</translation>
    </message>
    <message>
        <source>Paused</source>
        <translation>In pausa</translation>
    </message>
    <message>
        <source>Homing</source>
        <translation>Azzeramento</translation>
    </message>
    <message>
        <source>Print Progress</source>
        <translation>Avanzamento stampa</translation>
    </message>
    <message>
        <source>Print Controls</source>
        <translation>Controlli di stampa</translation>
    </message>
    <message>
        <source>Pause</source>
        <translation>Pausa</translation>
    </message>
    <message>
        <source>Cutting model...</source>
        <translation>Taglio del modello...</translation>
    </message>
    <message>
        <source>Spliting holes...</source>
        <translation>Realizzazione dei fori...</translation>
    </message>
    <message>
        <source>Generating support structures...</source>
        <translation>Generazione delle strutture di supporto...</translation>
    </message>
    <message>
        <source>Preprocessing for adding supports...</source>
        <translation>Preparazione per l&apos;aggiunta dei supporti...</translation>
    </message>
    <message>
        <source>Extracting shells of selected models...</source>
        <translation>Estrazione dei gusci dei modelli selezionati...</translation>
    </message>
    <message>
        <source>Loading file</source>
        <translation>Caricamento del file</translation>
    </message>
    <message>
        <source>Saving file</source>
        <translation>Salvataggio del file</translation>
    </message>
    <message>
        <source>Streaming printing file...</source>
        <translation>Trasferimento del file di stampa...</translation>
    </message>
    <message>
        <source>Slicing model...</source>
        <translation>Slicing del modello...</translation>
    </message>
    <message>
        <source>Repairing model...</source>
        <translation>Riparazione del modello...</translation>
    </message>
    <message>
        <source>Connect Mode</source>
        <translation>Modalità di connessione</translation>
    </message>
    <message>
        <source>Select Machine</source>
        <translation>Seleziona macchina</translation>
    </message>
    <message>
        <source>Select Serial</source>
        <translation>Seleziona porta seriale</translation>
    </message>
    <message>
        <source>IP Address (port)</source>
        <translation>Indirizzo IP (porta)</translation>
    </message>
    <message>
        <source>Ethernet</source>
        <translation>Ethernet</translation>
    </message>
    <message>
        <source>I want to</source>
        <translation>Voglio</translation>
    </message>
    <message>
        <source>Preview</source>
        <translation>Anteprima</translation>
    </message>
    <message>
        <source>Print When Slice Done</source>
        <translation>Stampa al termine dello slicing</translation>
    </message>
    <message>
        <source>Material Type</source>
        <translation>Tipo di materiale</translation>
    </message>
    <message>
        <source>Operation</source>
        <translation>Operazione</translation>
    </message>
    <message>
        <source>Enter a name for the new material</source>
        <translation>Inserire un nome per il nuovo materiale</translation>
    </message>
    <message>
        <source>Layer Height</source>
        <translation>Altezza strato</translation>
    </message>
    <message>
        <source>Exposure Time</source>
        <translation>Tempo di esposizione</translation>
    </message>
    <message>
        <source>Base Time</source>
        <translation>Tempo base</translation>
    </message>
    <message>
        <source>Attach Layer</source>
        <translation>Strati di adesione</translation>
    </message>
    <message>
        <source>Attach Time</source>
        <translation>Tempo di adesione</translation>
    </message>
    <message>
        <source>Gradual Time Layers</source>
        <translation>Strati di transizione</translation>
    </message>
    <message>
        <source>Size Adjust</source>
        <translation>Regolazione dimensioni</translation>
    </message>
    <message>
        <source>X Adjust</source>
        <translation>Regolazione X</translation>
    </message>
    <message>
        <source>Y Adjust</source>
        <translation>Regolazione Y</translation>
    </message>
    <message>
        <source>Outline Compensation</source>
        <translation>Compensazione del contorno</translation>
    </message>
    <message>
        <source>Infill</source>
        <translation>Riempimento</translation>
    </message>
    <message>
        <source>Fill Density</source>
        <translation>Densità di riempimento</translation>
    </message>
    <message>
        <source>Shell Thickness</source>
        <translation>Spessore del guscio</translation>
    </message>
    <message>
        <source>Infill Thickness</source>
        <translation>Spessore del riempimento</translation>
    </message>
    <message>
        <source>Hollow Base</source>
        <translation>Base cava</translation>
    </message>
    <message>
        <source>Light Intensity</source>
        <translation>Intensità luminosa</translation>
    </message>
    <message>
        <source>Raft</source>
        <translation>Raft</translation>
    </message>
    <message>
        <source>Mode</source>
        <translation>Modalità</translation>
    </message>
    <message>
        <source>Base Mode</source>
        <translation>Modalità base</translation>
    </message>
    <message>
        <source>Bevel Edge</source>
        <translation>Bordo smussato</translation>
    </message>
    <message>
        <source>Shape</source>
        <translation>Forma</translation>
    </message>
    <message>
        <source>Rectangle</source>
        <translation>Rettangolo</translation>
    </message>
    <message>
        <source>Projection of Models</source>
        <translation>Proiezione dei modelli</translation>
    </message>
    <message>
        <source>Thickness</source>
        <translation>Spessore</translation>
    </message>
    <message>
        <source>Others</source>
        <translation>Altro</translation>
    </message>
    <message>
        <source>Space Between Support And Model</source>
        <translation>Spazio tra supporto e modello</translation>
    </message>
    <message>
        <source>Supports Type</source>
        <translation>Tipo di supporti</translation>
    </message>
    <message>
        <source>Columnar</source>
        <translation>Colonnare</translation>
    </message>
    <message>
        <source>Select Profile</source>
        <translation>Seleziona profilo</translation>
    </message>
    <message>
        <source>Enter a name for the new profile</source>
        <translation>Inserire un nome per il nuovo profilo</translation>
    </message>
    <message>
        <source>General</source>
        <translation>Generale</translation>
    </message>
    <message>
        <source>Overhang Threshold</source>
        <translation>Soglia di sporgenza</translation>
    </message>
    <message>
        <source>Raise Height</source>
        <translation>Altezza di sollevamento</translation>
    </message>
    <message>
        <source>Cross Connection</source>
        <translation>Connessione incrociata</translation>
    </message>
    <message>
        <source>Y-shaped Connection</source>
        <translation>Connessione a Y</translation>
    </message>
    <message>
        <source>Post Size</source>
        <translation>Dimensione pilastro</translation>
    </message>
    <message>
        <source>Tip Diameter</source>
        <translation>Diametro punta</translation>
    </message>
    <message>
        <source>Tip Angle</source>
        <translation>Angolo punta</translation>
    </message>
    <message>
        <source>Post Diameter</source>
        <translation>Diametro pilastro</translation>
    </message>
    <message>
        <source>Post Space</source>
        <translation>Spaziatura pilastri</translation>
    </message>
    <message>
        <source>Base Diameter</source>
        <translation>Diametro base</translation>
    </message>
    <message>
        <source>Base Height</source>
        <translation>Altezza base</translation>
    </message>
    <message>
        <source>Trunk Size</source>
        <translation>Dimensione tronco</translation>
    </message>
    <message>
        <source>Trunk Diameter</source>
        <translation>Diametro tronco</translation>
    </message>
    <message>
        <source>Trunk Base Diameter</source>
        <translation>Diametro base tronco</translation>
    </message>
    <message>
        <source>Trunk Base Height</source>
        <translation>Altezza base tronco</translation>
    </message>
    <message>
        <source>Enable Tip Ball</source>
        <translation>Attiva sfera in punta</translation>
    </message>
    <message>
        <source>Enable</source>
        <translation>Attiva</translation>
    </message>
    <message>
        <source>Disable</source>
        <translation>Disattiva</translation>
    </message>
    <message>
        <source>Tip Ball Diameter</source>
        <translation>Diametro sfera</translation>
    </message>
    <message>
        <source>Bottom Support Only</source>
        <translation>Solo supporti inferiori</translation>
    </message>
    <message>
        <source>Bottom Thickness</source>
        <translation>Spessore inferiore</translation>
    </message>
    <message>
        <source>Exterior Only</source>
        <translation>Solo esterno</translation>
    </message>
    <message>
        <source>&lt;different values&gt;</source>
        <translation>&lt;valori diversi&gt;</translation>
    </message>
    <message>
        <source>Platform</source>
        <translation>Piattaforma</translation>
    </message>
    <message>
        <source>Platform Height</source>
        <translation>Altezza piattaforma</translation>
    </message>
    <message>
        <source>Platform Thickness</source>
        <translation>Spessore piattaforma</translation>
    </message>
    <message>
        <source>Platform Shape</source>
        <translation>Forma piattaforma</translation>
    </message>
    <message>
        <source>Hexgon Hollow</source>
        <translation>Esagono cavo</translation>
    </message>
    <message>
        <source>Solid</source>
        <translation>Pieno</translation>
    </message>
    <message>
        <source>Post</source>
        <translation>Pilastro</translation>
    </message>
    <message>
        <source>Top Diameter</source>
        <translation>Diametro superiore</translation>
    </message>
    <message>
        <source>Top Height</source>
        <translation>Altezza superiore</translation>
    </message>
    <message>
        <source>Bottom Diameter</source>
        <translation>Diametro inferiore</translation>
    </message>
    <message>
        <source>Bottom Height</source>
        <translation>Altezza inferiore</translation>
    </message>
    <message>
        <source>Cylinder</source>
        <translation>Cilindro</translation>
    </message>
    <message>
        <source>Frustum</source>
        <translation>Tronco di cono</translation>
    </message>
    <message>
        <source>Cuboid</source>
        <translation>Parallelepipedo</translation>
    </message>
    <message>
        <source>Hole Depth</source>
        <translation>Profondità foro</translation>
    </message>
    <message>
        <source>Hole Diameter</source>
        <translation>Diametro foro</translation>
    </message>
    <message>
        <source>Hole Size</source>
        <translation>Dimensione foro</translation>
    </message>
    <message>
        <source>Restrict Hole Direction</source>
        <translation>Limita direzione foro</translation>
    </message>
    <message>
        <source>Hole Direction</source>
        <translation>Direzione foro</translation>
    </message>
    <message>
        <source>Not Restricted</source>
        <translation>Nessun limite</translation>
    </message>
    <message>
        <source>Vertical</source>
        <translation>Verticale</translation>
    </message>
    <message>
        <source>Horizontal</source>
        <translation>Orizzontale</translation>
    </message>
    <message>
        <source>X-Axis</source>
        <translation>Asse X</translation>
    </message>
    <message>
        <source>Y-Axis</source>
        <translation>Asse Y</translation>
    </message>
    <message>
        <source>Precision</source>
        <translation>Precisione</translation>
    </message>
    <message>
        <source>Add New Layer</source>
        <translation>Aggiungi nuovo livello</translation>
    </message>
    <message>
        <source>Delete Current Layer</source>
        <translation>Elimina livello corrente</translation>
    </message>
    <message>
        <source>Copy Current Layer</source>
        <translation>Copia livello corrente</translation>
    </message>
    <message>
        <source>Add/Delete Layer Height</source>
        <translation>Aggiungi/elimina altezza strato</translation>
    </message>
    <message>
        <source>Add Layer Height</source>
        <translation>Aggiungi altezza strato</translation>
    </message>
    <message>
        <source>Delete Layer Height</source>
        <translation>Elimina altezza strato</translation>
    </message>
    <message>
        <source>Auto layout newly-imported model</source>
        <translation>Disponi automaticamente i modelli importati</translation>
    </message>
    <message>
        <source>Check for Updates after start up</source>
        <translation>Verifica aggiornamenti all&apos;avvio</translation>
    </message>
    <message>
        <source>Yes</source>
        <translation>Sì</translation>
    </message>
    <message>
        <source>No</source>
        <translation>No</translation>
    </message>
    <message>
        <source>Font Size</source>
        <translation>Dimensione carattere</translation>
    </message>
    <message>
        <source>Language</source>
        <translation>Lingua</translation>
    </message>
    <message>
        <source>Large</source>
        <translation>Grande</translation>
    </message>
    <message>
        <source>Middle</source>
        <translation>Media</translation>
    </message>
    <message>
        <source>Small</source>
        <translation>Piccola</translation>
    </message>
    <message>
        <source>Version</source>
        <translation>Versione</translation>
    </message>
    <message>
        <source>Bits</source>
        <translation>bit</translation>
    </message>
    <message>
        <source>Free software under the GNU General Public License, version 3 or later.</source>
        <translation>Software libero con licenza GNU General Public License, versione 3 o successiva.</translation>
    </message>
    <message>
        <source>Change Logs</source>
        <translation>Registro delle modifiche</translation>
    </message>
    <message>
        <source>Title</source>
        <translation>Titolo</translation>
    </message>
    <message>
        <source>Suggestion</source>
        <translation>Suggerimento</translation>
    </message>
    <message>
        <source>Problem</source>
        <translation>Problema</translation>
    </message>
    <message>
        <source>Feedback Content</source>
        <translation>Contenuto del feedback</translation>
    </message>
    <message>
        <source>Attachments</source>
        <translation>Allegati</translation>
    </message>
    <message>
        <source>Send log files</source>
        <translation>Invia i file di log</translation>
    </message>
    <message>
        <source>Your Email</source>
        <translation>La tua e-mail</translation>
    </message>
    <message>
        <source>Choose attached files</source>
        <translation>Scegli i file allegati</translation>
    </message>
    <message>
        <source>Sending feedback now...</source>
        <translation>Invio del feedback...</translation>
    </message>
    <message>
        <source>Checking network connection...</source>
        <translation>Verifica della connessione di rete...</translation>
    </message>
    <message>
        <source>Quorane user support, at your service.</source>
        <translation>L&apos;assistenza Quorane al tuo servizio.</translation>
    </message>
    <message>
        <source>Website</source>
        <translation>Sito web</translation>
    </message>
    <message>
        <source>Email</source>
        <translation>E-mail</translation>
    </message>
    <message>
        <source>Telephone</source>
        <translation>Telefono</translation>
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
        <translation>Quorane Stampa 3D</translation>
    </message>
    <message>
        <source>Checking for Updates...</source>
        <translation>Verifica degli aggiornamenti...</translation>
    </message>
    <message>
        <source>Don&apos;t show this message again</source>
        <translation>Non mostrare più questo messaggio</translation>
    </message>
    <message>
        <source>Please select the machine type first. You can change the machine type via [Print]-&gt;[Machine Type] on the menu bar.</source>
        <translation>Selezionare prima il tipo di macchina. È possibile cambiarlo da [Stampa]-&gt;[Tipo di macchina] nella barra dei menu.</translation>
    </message>
    <message>
        <source>No Models Selected, Select a Model to Edit It.</source>
        <translation>Nessun modello selezionato. Selezionare un modello per modificarlo.</translation>
    </message>
    <message>
        <source>Surface to Platform</source>
        <translation>Faccia sulla piattaforma</translation>
    </message>
    <message>
        <source>Rotate Separately</source>
        <translation>Ruota separatamente</translation>
    </message>
    <message>
        <source>Space Between Models</source>
        <translation>Spazio tra i modelli</translation>
    </message>
    <message>
        <source>Place taller models in the middle</source>
        <translation>Posiziona al centro i modelli più alti</translation>
    </message>
    <message>
        <source>Uniform Scaling</source>
        <translation>Scala uniforme</translation>
    </message>
    <message>
        <source>Something went wrong during generating supports!</source>
        <translation>Si è verificato un errore durante la generazione dei supporti!</translation>
    </message>
    <message>
        <source>An error occurred while accessing the server.</source>
        <translation>Si è verificato un errore durante l&apos;accesso al server.</translation>
    </message>
    <message>
        <source>Once cleared, you cannot undo or redo the previous steps. Are you sure to clear undo stack?</source>
        <translation>Dopo lo svuotamento non sarà possibile annullare o ripetere i passaggi precedenti. Svuotare davvero la cronologia degli annullamenti?</translation>
    </message>
    <message>
        <source>Do you want to abort printing?</source>
        <translation>Interrompere la stampa?</translation>
    </message>
    <message>
        <source>Saving file task is in progress, do you want to abort it?</source>
        <translation>Il salvataggio del file è in corso. Interromperlo?</translation>
    </message>
    <message>
        <source>Slice task is in progress, do you want to abort it?</source>
        <translation>Lo slicing è in corso. Interromperlo?</translation>
    </message>
    <message>
        <source>Print task is in progress, do you want to abort it?</source>
        <translation>La stampa è in corso. Interromperla?</translation>
    </message>
    <message>
        <source>Do you want to disconnect machine?</source>
        <translation>Disconnettere la macchina?</translation>
    </message>
    <message>
        <source>If the model with supports or holes extracts shell successfully, the supports and holes will be removed. Are you sure you would do that?</source>
        <translation>Se si estrae il guscio di un modello con supporti o fori, supporti e fori verranno rimossi. Procedere davvero?</translation>
    </message>
    <message>
        <source>The file %1 already exists. Do you want to overwrite it?</source>
        <translation>Il file %1 esiste già. Sovrascriverlo?</translation>
    </message>
    <message>
        <source>If the model with holes information is saved as %1, the part will be saved without the holes information. Are you sure you would do that?</source>
        <translation>Se il modello con fori viene salvato come %1, verrà salvato senza le informazioni sui fori. Procedere davvero?</translation>
    </message>
    <message>
        <source>If the model with supports is saved as %1, Quendralix will not able to distinguish between the original model and the support after being reloaded, which may decrease the printing quality. Are you sure you would do that?</source>
        <translation>Se il modello con supporti viene salvato come %1, dopo il ricaricamento Quendralix non potrà distinguere il modello originale dai supporti e la qualità di stampa potrebbe peggiorare. Procedere davvero?</translation>
    </message>
    <message>
        <source>Auto Supports will delete current supports, sure to continue?</source>
        <translation>I supporti automatici elimineranno i supporti attuali. Continuare?</translation>
    </message>
    <message>
        <source>Are you Sure to remove material &quot;%1&quot;?</source>
        <translation>Rimuovere davvero il materiale &quot;%1&quot;?</translation>
    </message>
    <message>
        <source>Are you Sure to remove profile &quot;%1&quot;?</source>
        <translation>Rimuovere davvero il profilo &quot;%1&quot;?</translation>
    </message>
    <message>
        <source>Network error!</source>
        <translation>Errore di rete!</translation>
    </message>
    <message>
        <source>Connect failed!</source>
        <translation>Connessione non riuscita!</translation>
    </message>
    <message>
        <source>Something went wrong during Cutting model!</source>
        <translation>Si è verificato un errore durante il taglio del modello!</translation>
    </message>
    <message>
        <source>The name length of %1 reaches the 36-byte limit, please shorten the length and reload the file before printing.</source>
        <translation>Il nome di %1 raggiunge il limite di 36 byte. Accorciarlo e ricaricare il file prima di stampare.</translation>
    </message>
    <message>
        <source>The file name is over 36 bytes to send to 3D printer by USB or Wi-Fi connection. shorten the name to %1?</source>
        <translation>Il nome del file supera i 36 byte consentiti per l&apos;invio alla stampante 3D tramite USB o Wi-Fi. Accorciarlo in %1?</translation>
    </message>
    <message>
        <source>The printing file is out of the print range, the printer cannot print it. </source>
        <translation>Il file di stampa è fuori dall&apos;area di stampa; la stampante non può stamparlo.</translation>
    </message>
    <message>
        <source>Invalid material name entered.</source>
        <translation>Nome del materiale non valido.</translation>
    </message>
    <message>
        <source>Invalid profile name entered.</source>
        <translation>Nome del profilo non valido.</translation>
    </message>
    <message>
        <source>Load file failed</source>
        <translation>Caricamento del file non riuscito</translation>
    </message>
    <message>
        <source>Not support open multiple files once a time, except that file type is STL or OBJ or 3MF or SLC.</source>
        <translation>Non è possibile aprire più file alla volta, a meno che siano file STL, OBJ, 3MF o SLC.</translation>
    </message>
    <message>
        <source>Machine is busy, pending...</source>
        <translation>La macchina è occupata, in attesa...</translation>
    </message>
    <message>
        <source>Somthing went wrong during Spliting Holes!</source>
        <translation>Si è verificato un errore durante la realizzazione dei fori!</translation>
    </message>
    <message>
        <source>A material with this name already exists.</source>
        <translation>Esiste già un materiale con questo nome.</translation>
    </message>
    <message>
        <source>Errors has occured to the model. You can</source>
        <translation>Il modello contiene errori. È possibile</translation>
    </message>
    <message>
        <source>Model is out of print maximum size after size adjusting , do you want to continue slicing?</source>
        <translation>Dopo la regolazione delle dimensioni il modello supera la dimensione massima di stampa. Continuare lo slicing?</translation>
    </message>
    <message>
        <source>This model is off the platform, do you want to put it on the platform?</source>
        <translation>Questo modello non poggia sulla piattaforma. Posizionarlo sulla piattaforma?</translation>
    </message>
    <message>
        <source>Models are off the platform, do you want to continue slicing?</source>
        <translation>Alcuni modelli non poggiano sulla piattaforma. Continuare lo slicing?</translation>
    </message>
    <message>
        <source>Over-heighted after adding raft, are you sure to continue slicing?</source>
        <translation>Con il raft si supera l&apos;altezza massima. Continuare lo slicing?</translation>
    </message>
    <message>
        <source>No available cut plane. Draw a plane with your mouse first and then use the Cut function.</source>
        <translation>Nessun piano di taglio disponibile. Disegnare prima un piano con il mouse e poi usare la funzione Taglia.</translation>
    </message>
    <message>
        <source>No machine available.</source>
        <translation>Nessuna macchina disponibile.</translation>
    </message>
    <message>
        <source>File missing or can&apos;t find any application to open the %1 file.</source>
        <translation>File mancante o nessuna applicazione in grado di aprire il file %1.</translation>
    </message>
    <message>
        <source>Out of memory!</source>
        <translation>Memoria insufficiente!</translation>
    </message>
    <message>
        <source>Out of memory! You can have a try by clicking [Edit]--[Clear Undo-Stack] to release memory.</source>
        <translation>Memoria insufficiente! Provare [Modifica]--[Svuota cronologia annullamenti] per liberare memoria.</translation>
    </message>
    <message>
        <source>A profile with this name already exists.</source>
        <translation>Esiste già un profilo con questo nome.</translation>
    </message>
    <message>
        <source>Whether to delete the added support before supporting automatically?</source>
        <translation>Eliminare i supporti aggiunti prima della generazione automatica?</translation>
    </message>
    <message>
        <source>Save changes to this file before closing?</source>
        <translation>Salvare le modifiche al file prima di chiudere?</translation>
    </message>
    <message>
        <source>Save supports to this file now?</source>
        <translation>Salvare ora i supporti in questo file?</translation>
    </message>
    <message>
        <source>The model has been repaired.</source>
        <translation>Il modello è stato riparato.</translation>
    </message>
    <message>
        <source>An error occurs when preprocessing for adding supports.</source>
        <translation>Si è verificato un errore durante la preparazione dei supporti.</translation>
    </message>
    <message>
        <source>An error occurs when extracting shells of selected models.</source>
        <translation>Si è verificato un errore durante l&apos;estrazione dei gusci dei modelli selezionati.</translation>
    </message>
    <message>
        <source>Failed to remove file %1. Try again with a different file name.</source>
        <translation>Impossibile rimuovere il file %1. Riprovare con un altro nome di file.</translation>
    </message>
    <message>
        <source>Something went wrong during repairing model!</source>
        <translation>Si è verificato un errore durante la riparazione del modello!</translation>
    </message>
    <message>
        <source>Save file failed</source>
        <translation>Salvataggio del file non riuscito</translation>
    </message>
    <message>
        <source>There&apos;s nothing in scene, load a model and click Print again.</source>
        <translation>La scena è vuota. Caricare un modello e fare di nuovo clic su Stampa.</translation>
    </message>
    <message>
        <source>Something went wrong during sending printing file!</source>
        <translation>Si è verificato un errore durante l&apos;invio del file di stampa!</translation>
    </message>
    <message>
        <source>Something went wrong during slicing!</source>
        <translation>Si è verificato un errore durante lo slicing!</translation>
    </message>
    <message>
        <source>You are running the latest version of Quendralix.</source>
        <translation>Stai usando la versione più recente di Quendralix.</translation>
    </message>
    <message>
        <source>A new version of Quendralix is available, would you like to download?</source>
        <translation>È disponibile una nuova versione di Quendralix. Scaricarla?</translation>
    </message>
    <message>
        <source>Support structures generation finished.</source>
        <translation>Generazione delle strutture di supporto completata.</translation>
    </message>
    <message>
        <source>Last task is in progress, pending...</source>
        <translation>L&apos;attività precedente è in corso, in attesa...</translation>
    </message>
    <message>
        <source>Printer&apos;s TF card is out of space.</source>
        <translation>La scheda TF della stampante è piena.</translation>
    </message>
    <message>
        <source>Unknown error!</source>
        <translation>Errore sconosciuto!</translation>
    </message>
    <message>
        <source>The VGA card can only support old versions of OpenGL. You are suggested updating the driver so that it can support OpenGL 2.1 or above.</source>
        <translation>La scheda grafica supporta solo versioni vecchie di OpenGL. Si consiglia di aggiornare il driver in modo che supporti OpenGL 2.1 o superiore.</translation>
    </message>
    <message>
        <source>Modle with supports cannot support function of Surface to Platform.</source>
        <translation>La funzione Faccia sulla piattaforma non è disponibile per un modello con supporti.</translation>
    </message>
    <message>
        <source>Shell extraction succeed!</source>
        <translation>Estrazione del guscio riuscita!</translation>
    </message>
    <message>
        <source>The parameter of &quot;Raise Height&quot; has been modified. The existing support needs to be deleted before supporting automatically. Do you want to continue?</source>
        <translation>Il parametro &quot;Altezza di sollevamento&quot; è stato modificato. I supporti esistenti devono essere eliminati prima della generazione automatica. Continuare?</translation>
    </message>
    <message>
        <source>Feedback title can not be blank.</source>
        <translation>Il titolo del feedback non può essere vuoto.</translation>
    </message>
    <message>
        <source>Feedback content can not be blank.</source>
        <translation>Il contenuto del feedback non può essere vuoto.</translation>
    </message>
    <message>
        <source>Feedback title is too long, can not exceed %1 byte.</source>
        <translation>Il titolo del feedback è troppo lungo: massimo %1 byte.</translation>
    </message>
    <message>
        <source>Feedback content is too long, can not exceed %1 byte.</source>
        <translation>Il contenuto del feedback è troppo lungo: massimo %1 byte.</translation>
    </message>
    <message>
        <source>Can not attach more than %1 file.</source>
        <translation>Non è possibile allegare più di %1 file.</translation>
    </message>
    <message>
        <source>Size of attached file can not exceed %1M.</source>
        <translation>La dimensione degli allegati non può superare %1 MB.</translation>
    </message>
    <message>
        <source>Errors occurred while sending feedback.</source>
        <translation>Si sono verificati errori durante l&apos;invio del feedback.</translation>
    </message>
    <message>
        <source>Thank you for your valuable suggestion, we will make improvements according to your suggestion.</source>
        <translation>Grazie per il prezioso suggerimento: ne terremo conto per i nostri miglioramenti.</translation>
    </message>
    <message>
        <source>Are you sure to terminate sending feedback?</source>
        <translation>Interrompere davvero l&apos;invio del feedback?</translation>
    </message>
    <message>
        <source>You can change the machine type via [Print]-&gt;[Machine Type] on the menu bar.</source>
        <translation>È possibile cambiare il tipo di macchina da [Stampa]-&gt;[Tipo di macchina] nella barra dei menu.</translation>
    </message>
    <message>
        <source>Double click surface to touch build platform.</source>
        <translation>Fare doppio clic su una faccia per appoggiarla sulla piattaforma.</translation>
    </message>
    <message>
        <source>Select this option to make each model rotate about its center.</source>
        <translation>Selezionare questa opzione per ruotare ogni modello attorno al proprio centro.</translation>
    </message>
    <message>
        <source>File loaded only in part</source>
        <translation>File caricato solo in parte</translation>
    </message>
    <message>
        <source>The file does not exist.</source>
        <translation>Il file non esiste.</translation>
    </message>
    <message>
        <source>This is a folder, not a file.</source>
        <translation>Questa è una cartella, non un file.</translation>
    </message>
    <message>
        <source>The file is empty.</source>
        <translation>Il file è vuoto.</translation>
    </message>
    <message>
        <source>You have no permission to read this file.</source>
        <translation>Non hai il permesso di leggere questo file.</translation>
    </message>
    <message>
        <source>The file cannot be read.</source>
        <translation>Il file non può essere letto.</translation>
    </message>
    <message>
        <source>The file is damaged: it was cut short and holds %1 of the %2 triangles its header names.</source>
        <translation>Il file è danneggiato: è stato troncato e contiene %1 dei %2 triangoli indicati dalla sua intestazione.</translation>
    </message>
    <message>
        <source>The file is damaged: it was cut short inside a facet; %1 of its %2 facets are whole.</source>
        <translation>Il file è danneggiato: è stato troncato a metà di una faccetta; %1 delle sue %2 faccette sono complete.</translation>
    </message>
    <message>
        <source>The file is damaged: %1 of its %2 triangles name vertices the file does not hold.</source>
        <translation>Il file è danneggiato: %1 dei suoi %2 triangoli fanno riferimento a vertici che il file non contiene.</translation>
    </message>
    <message>
        <source>The 3MF package cannot be read: %1</source>
        <translation>Impossibile leggere il pacchetto 3MF: %1</translation>
    </message>
    <message>
        <source>The 3MF package lacks its model part %1.</source>
        <translation>Al pacchetto 3MF manca la sua parte modello %1.</translation>
    </message>
    <message>
        <source>The 3MF package holds no usable mesh.</source>
        <translation>Il pacchetto 3MF non contiene alcuna mesh utilizzabile.</translation>
    </message>
    <message>
        <source>%1 of its %2 objects hold no usable mesh and were left out.</source>
        <translation>%1 dei suoi %2 oggetti non contengono alcuna mesh utilizzabile e sono stati esclusi.</translation>
    </message>
    <message>
        <source>The file is not in %1 format: it has no valid header.</source>
        <translation>Il file non è in formato %1: non ha un&apos;intestazione valida.</translation>
    </message>
    <message>
        <source>The file is not in %1 format: it holds no facets.</source>
        <translation>Il file non è in formato %1: non contiene faccette.</translation>
    </message>
    <message>
        <source>The file is not in %1 format: it holds no vertices.</source>
        <translation>Il file non è in formato %1: non contiene vertici.</translation>
    </message>
    <message>
        <source>The file is not in %1 format: it holds no faces.</source>
        <translation>Il file non è in formato %1: non contiene facce.</translation>
    </message>
    <message>
        <source>%1 has no network or USB link to connect to.
First choose a machine type that has one under %2:
%3.</source>
        <translation>%1 non ha un collegamento di rete o USB.
Scegli prima in %2 un tipo di macchina che ne abbia uno:
%3.</translation>
    </message>
    <message>
        <source>Support structures generation finished, but %1 support points got no support: a pillar from them would pass through the model. They are marked in red while supports are edited; add supports there by hand or turn the model.</source>
        <translation>Generazione dei supporti completata, ma %1 punti di supporto non hanno ricevuto alcun supporto: un pilastro da essi attraverserebbe il modello. Sono segnati in rosso durante la modifica dei supporti; aggiungi lì i supporti a mano o ruota il modello.</translation>
    </message>
</context>
<context>
    <name>gcode</name>
    <message>
        <source>Print</source>
        <translation>Stampa</translation>
    </message>
</context>
<context>
    <name>material</name>
    <message>
        <source>Quorane Standard Grey</source>
        <translation>Quorane Standard Grigio</translation>
    </message>
    <message>
        <source>Quorane Standard White</source>
        <translation>Quorane Standard Bianco</translation>
    </message>
    <message>
        <source>Quorane Standard Transparent</source>
        <translation>Quorane Standard Trasparente</translation>
    </message>
    <message>
        <source>Quorane Standard Red</source>
        <translation>Quorane Standard Rosso</translation>
    </message>
    <message>
        <source>Quorane Standard Green</source>
        <translation>Quorane Standard Verde</translation>
    </message>
    <message>
        <source>Quorane Standard Black</source>
        <translation>Quorane Standard Nero</translation>
    </message>
    <message>
        <source>Quorane ABS-like Grey</source>
        <translation>Quorane simil-ABS Grigio</translation>
    </message>
    <message>
        <source>Quorane Washable Grey</source>
        <translation>Quorane Lavabile in acqua Grigio</translation>
    </message>
    <message>
        <source>Quorane Washable White</source>
        <translation>Quorane Lavabile in acqua Bianco</translation>
    </message>
    <message>
        <source>Quorane Washable Beige</source>
        <translation>Quorane Lavabile in acqua Beige</translation>
    </message>
    <message>
        <source>[Custom Material]</source>
        <translation>[Materiale personalizzato]</translation>
    </message>
</context>
<context>
    <name>raft</name>
    <message>
        <source>Margin</source>
        <translation>Margine</translation>
    </message>
</context>
<context>
    <name>resolution</name>
    <message>
        <source>General</source>
        <translation>Generale</translation>
    </message>
    <message>
        <source>VOV1200 Dental Cast (Crown &amp; Bridge)</source>
        <translation>VOV1200 Fusione dentale (corona &amp; ponte)</translation>
    </message>
    <message>
        <source>VOV1200 Dental Cast (Partial frame)</source>
        <translation>VOV1200 Fusione dentale (scheletrato)</translation>
    </message>
    <message>
        <source>Vazizavod Guide HR</source>
        <translation>Vazizavod Dima HR</translation>
    </message>
    <message>
        <source>Vazizavod Tray HR</source>
        <translation>Vazizavod Portaimpronta HR</translation>
    </message>
    <message>
        <source>Vazizavod Cast HR</source>
        <translation>Vazizavod Fusione HR</translation>
    </message>
    <message>
        <source>Vazizavod Splint HR</source>
        <translation>Vazizavod Bite HR</translation>
    </message>
    <message>
        <source>Vazizavod Temp 385</source>
        <translation>Vazizavod Provvisorio 385</translation>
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
        <translation>Dopo il taglio i nuovi modelli restano nella posizione originale
e non vengono più spostati automaticamente.</translation>
    </message>
    <message>
        <source>Unsupported File Type</source>
        <translation>Tipo di file non supportato</translation>
    </message>
    <message>
        <source>Hold Ctrl key and click-drag mouse left to add Cross Connection or Inclined Support.</source>
        <translation>Tenere premuto Ctrl e trascinare con il tasto sinistro per aggiungere una connessione incrociata o un supporto inclinato.</translation>
    </message>
    <message>
        <source>Press Ctrl button and mouse left to delete support in region selection.</source>
        <translation>Premere Ctrl e il tasto sinistro per eliminare i supporti in un&apos;area selezionata.</translation>
    </message>
    <message>
        <source>Click mouse left to select supports need editing (hold Ctrl to do multi selection),
click mouse right to edit selected supports.</source>
        <translation>Clic sinistro per selezionare i supporti da modificare (Ctrl per la selezione multipla),
clic destro per modificare i supporti selezionati.</translation>
    </message>
    <message>
        <source>Only add Auto Supports or do Clear Supports to the selected model.</source>
        <translation>Aggiungere supporti automatici o rimuovere i supporti solo per il modello selezionato.</translation>
    </message>
    <message>
        <source>Used to ensure areas for generating supports on the model surface,
when value is higher, smaller angles of model surface in vertical
direction would not add supports.</source>
        <translation>Determina le aree della superficie del modello in cui generare supporti.
Più alto è il valore, più facce con angolo ridotto rispetto alla verticale
restano senza supporti.</translation>
    </message>
    <message>
        <source>The diameter size of support and model contact part. The bigger
diameter the stronger support, and the harder to remove.</source>
        <translation>Diametro della parte di contatto tra supporto e modello. Maggiore
è il diametro, più robusto è il supporto e più difficile da rimuovere.</translation>
    </message>
    <message>
        <source>The angle between tip slope and the vertical direction, a smaller
angle makes a longer tip.</source>
        <translation>Angolo tra il fianco della punta e la verticale; un angolo
minore produce una punta più lunga.</translation>
    </message>
    <message>
        <source>The diameter of support post, the larger the diameter of supporting
the stronger it will be, the more difficult to remove.</source>
        <translation>Diametro del pilastro di supporto; maggiore è il diametro, più
robusto è il supporto e più difficile da rimuovere.</translation>
    </message>
    <message>
        <source>The diameter of the bottom post, the larger the base diameter the
easier supports stick to the built plate, the more difficult to remove.</source>
        <translation>Diametro della base del pilastro; più è grande, meglio i supporti
aderiscono alla piattaforma e più è difficile rimuoverli.</translation>
    </message>
    <message>
        <source>The height of the support at the bottom of the bold part, the higher the
base height, the stronger support bottom, the more difficult to remove.</source>
        <translation>Altezza della parte spessa alla base del supporto; più alta è la base,
più robusto è il piede del supporto e più difficile da rimuovere.</translation>
    </message>
    <message>
        <source>The spacing among posts, the smaller the value the closer the posts.</source>
        <translation>Spaziatura tra i pilastri; più piccolo è il valore, più sono vicini.</translation>
    </message>
    <message>
        <source>Put the model to the entered Raise Height, then generate Auto Supports.
0 means not changing model position.</source>
        <translation>Solleva il modello all&apos;altezza indicata, quindi genera i supporti automatici.
0 lascia invariata la posizione del modello.</translation>
    </message>
    <message>
        <source>Connect the adjacent supports with a slash to get a stronger and more stable effect.</source>
        <translation>Collega i supporti adiacenti con una barra obliqua per maggiore robustezza e stabilità.</translation>
    </message>
    <message>
        <source>Connect part of support points with two supports nearby, no more independent
supports exist, thus reducing inner support and saving filament.</source>
        <translation>Collega punti di supporto a due supporti vicini, senza supporti isolati,
riducendo i supporti interni e risparmiando materiale.</translation>
    </message>
    <message>
        <source>Add a sphere ball at the end of support where support has contact with
model, making it more solid to connect support and model.</source>
        <translation>Aggiunge una sfera all&apos;estremità del supporto a contatto con il modello,
per un collegamento più solido tra supporto e modello.</translation>
    </message>
    <message>
        <source>Bigger size in ball diameter make it more solid to connect support and
model but harder to remove the ball support after printing.</source>
        <translation>Una sfera di diametro maggiore collega più saldamente supporto e modello,
ma è più difficile da rimuovere dopo la stampa.</translation>
    </message>
    <message>
        <source>Only generate supports automatically at the bottom of the model.</source>
        <translation>Genera supporti automatici solo nella parte inferiore del modello.</translation>
    </message>
    <message>
        <source>Determine which parts of model belong to the bottom, in which thickness
range will generate Auto Supports.</source>
        <translation>Determina quali parti del modello appartengono alla base: in questo
intervallo di spessore vengono generati i supporti automatici.</translation>
    </message>
    <message>
        <source>Generate supports which can contact with build plate only.</source>
        <translation>Genera solo supporti che poggiano sulla piattaforma.</translation>
    </message>
    <message>
        <source>Setting variable layer height and ratio in specified Z-axis height, which all can be modified
by right click the model layer height column and add or delete variable layer height.</source>
        <translation>Imposta l&apos;altezza strato variabile e il rapporto a una data altezza Z; tutto si può modificare
con un clic destro sulla colonna delle altezze strato del modello, aggiungendo o eliminando altezze variabili.</translation>
    </message>
    <message>
        <source>Set the ratio of the variable layer height relative to the base layer height,
which is set in the Expert Mode dialog box.</source>
        <translation>Rapporto tra l&apos;altezza strato variabile e l&apos;altezza strato di base,
impostata nella finestra della modalità esperto.</translation>
    </message>
    <message>
        <source>Add setting of variable layer height and ratio in specified model height.</source>
        <translation>Aggiunge un&apos;altezza strato variabile e il rapporto all&apos;altezza indicata del modello.</translation>
    </message>
    <message>
        <source>Delete setting of variable layer height and ratio in specified model height.</source>
        <translation>Elimina l&apos;altezza strato variabile e il rapporto all&apos;altezza indicata del modello.</translation>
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
        <translation>Modifica i tuoi modelli</translation>
    </message>
    <message>
        <source>Turn, pan and zoom the view; the models stay put.</source>
        <translation>Ruota, sposta e ingrandisci la vista; i modelli restano fermi.</translation>
    </message>
    <message>
        <source>Drag a picked model over the plate, or type its position.</source>
        <translation>Trascina un modello selezionato sulla piattaforma o digita la sua posizione.</translation>
    </message>
    <message>
        <source>Turn a picked model, or lay one of its faces on the plate.</source>
        <translation>Ruota un modello selezionato o appoggia una delle sue facce sulla piattaforma.</translation>
    </message>
    <message>
        <source>Make a picked model larger or smaller.</source>
        <translation>Ingrandisci o rimpicciolisci un modello selezionato.</translation>
    </message>
    <message>
        <source>Cut a picked model in two with a plane.</source>
        <translation>Taglia in due un modello selezionato con un piano.</translation>
    </message>
    <message>
        <source>From model to print</source>
        <translation>Dal modello alla stampa</translation>
    </message>
    <message>
        <source>Put models, projects or sliced files on the plate.</source>
        <translation>Metti sulla piattaforma modelli, progetti o file già sezionati.</translation>
    </message>
    <message>
        <source>Add supports automatically or place them one by one.</source>
        <translation>Aggiungi i supporti automaticamente o posizionali uno alla volta.</translation>
    </message>
    <message>
        <source>Slice the plate for your machine and send or save the job.</source>
        <translation>Esegui lo slicing della piattaforma per la tua macchina e invia o salva il lavoro.</translation>
    </message>
    <message>
        <source>Next steps</source>
        <translation>Passi successivi</translation>
    </message>
    <message>
        <source>Menus</source>
        <translation>Menu</translation>
    </message>
    <message>
        <source>Slicing</source>
        <translation>Slicing</translation>
    </message>
    <message>
        <source>Printing</source>
        <translation>Stampa</translation>
    </message>
    <message>
        <source>This tour</source>
        <translation>Questo tour</translation>
    </message>
    <message>
        <source>Everything else is in the menus above the view: files, editing, printing, the view and help.</source>
        <translation>Tutto il resto è nei menu sopra la vista: file, modifica, stampa, visualizzazione e aiuto.</translation>
    </message>
    <message>
        <source>Print opens the slice settings: check the machine, the resin and the layer height, then slice.</source>
        <translation>Stampa apre le impostazioni di slicing: controlla la macchina, la resina e l&apos;altezza dello strato, poi esegui lo slicing.</translation>
    </message>
    <message>
        <source>Connect the printer from the Print menu to send the sliced job, or save the file and print it from a USB stick.</source>
        <translation>Collega la stampante dal menu Stampa per inviare il lavoro, oppure salva il file e stampalo da una chiavetta USB.</translation>
    </message>
    <message>
        <source>You can take this tour again at any time: %1 &gt; %2.</source>
        <translation>Puoi ripetere questo tour in qualsiasi momento: %1 &gt; %2.</translation>
    </message>
</context>
</TS>
