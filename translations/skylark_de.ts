<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="de_DE" sourcelanguage="en">
<context>
    <name>Skylark</name>
    <message>
        <source>
Wren
Wren


Skylark.Document
Wren Document</source>
        <translation>
Wren
Wren


Skylark.Document
Wren-Dokument</translation>
    </message>
    <message>
        <source>"%s" cannot be opened: %s.</source>
        <translation>„%s“ kann nicht geöffnet werden: %s.</translation>
    </message>
    <message>
        <source>%d tagged %s, %llu bytes</source>
        <translation>%d markierte %s, %llu bytes</translation>
    </message>
    <message>
        <source>%s %d more</source>
        <translation>%s %d weitere</translation>
    </message>
    <message>
        <source>%s and %s</source>
        <translation>%s und %s</translation>
    </message>
    <message>
        <source>%s below could not be read</source>
        <translation>darunter nicht lesbar: %s</translation>
    </message>
    <message>
        <source>%s cannot be read: %s.</source>
        <translation>%s kann nicht gelesen werden: %s.</translation>
    </message>
    <message>
        <source>%s for group id %u</source>
        <translation>%s für Gruppenkennung %u</translation>
    </message>
    <message>
        <source>%s for user id %u</source>
        <translation>%s für Benutzerkennung %u</translation>
    </message>
    <message>
        <source>%s is not available yet.</source>
        <translation>%s ist noch nicht verfügbar.</translation>
    </message>
    <message>
        <source>%s of %s: %d files, %llu bytes, in %llu directories</source>
        <translation>%s von %s: %d Dateien, %llu bytes, in %llu Verzeichnissen</translation>
    </message>
    <message>
        <source>%s was removed; now at %s</source>
        <translation>%s wurde entfernt; jetzt in %s</translation>
    </message>
    <message>
        <source>&amp;About Skylark...</source>
        <translation>&amp;Info über Skylark...</translation>
    </message>
    <message>
        <source>&amp;Arrange Icons</source>
        <translation>&amp;Symbole anordnen</translation>
    </message>
    <message>
        <source>&amp;Cascade</source>
        <translation>Ü&amp;berlappend</translation>
    </message>
    <message>
        <source>&amp;Close</source>
        <translation>S&amp;chließen</translation>
    </message>
    <message>
        <source>&amp;Copy	Ctrl+C</source>
        <translation>&amp;Kopieren	Strg+C</translation>
    </message>
    <message>
        <source>&amp;Copy Path</source>
        <translation>Pfad &amp;kopieren</translation>
    </message>
    <message>
        <source>&amp;Copy Path	Ctrl+C</source>
        <translation>Pfad &amp;kopieren	Strg+C</translation>
    </message>
    <message>
        <source>&amp;Directory:</source>
        <translation>&amp;Verzeichnis:</translation>
    </message>
    <message>
        <source>&amp;Edit</source>
        <translation>&amp;Bearbeiten</translation>
    </message>
    <message>
        <source>&amp;File</source>
        <translation>&amp;Datei</translation>
    </message>
    <message>
        <source>&amp;Go To Directory...	Ctrl+L</source>
        <translation>Zu Verzeichnis &amp;wechseln...	Strg+L</translation>
    </message>
    <message>
        <source>&amp;Help</source>
        <translation>&amp;Hilfe</translation>
    </message>
    <message>
        <source>&amp;Hidden Entries	Ctrl+H</source>
        <translation>&amp;Versteckte Einträge	Strg+H</translation>
    </message>
    <message>
        <source>&amp;More Windows...</source>
        <translation>&amp;Weitere Fenster...</translation>
    </message>
    <message>
        <source>&amp;New	Ctrl+N</source>
        <translation>&amp;Neu	Strg+N</translation>
    </message>
    <message>
        <source>&amp;New Window</source>
        <translation>&amp;Neues Fenster</translation>
    </message>
    <message>
        <source>&amp;Open	Enter</source>
        <translation>&amp;Öffnen	Eingabe</translation>
    </message>
    <message>
        <source>&amp;Open...	Ctrl+O</source>
        <translation>Ö&amp;ffnen...	Strg+O</translation>
    </message>
    <message>
        <source>&amp;Paste	Ctrl+V</source>
        <translation>&amp;Einfügen	Strg+V</translation>
    </message>
    <message>
        <source>&amp;Print...	Ctrl+P</source>
        <translation>&amp;Drucken...	Strg+P</translation>
    </message>
    <message>
        <source>&amp;Refresh	F5</source>
        <translation>A&amp;ktualisieren	F5</translation>
    </message>
    <message>
        <source>&amp;Save	Ctrl+S</source>
        <translation>&amp;Speichern	Strg+S</translation>
    </message>
    <message>
        <source>&amp;Select Window:</source>
        <translation>Fenster &amp;auswählen:</translation>
    </message>
    <message>
        <source>&amp;Status Bar</source>
        <translation>Status&amp;leiste</translation>
    </message>
    <message>
        <source>&amp;Tile</source>
        <translation>&amp;Nebeneinander</translation>
    </message>
    <message>
        <source>&amp;Toolbar</source>
        <translation>&amp;Symbolleiste</translation>
    </message>
    <message>
        <source>&amp;Undo	Ctrl+Z</source>
        <translation>&amp;Rückgängig	Strg+Z</translation>
    </message>
    <message>
        <source>&amp;View</source>
        <translation>&amp;Ansicht</translation>
    </message>
    <message>
        <source>&amp;Window</source>
        <translation>&amp;Fenster</translation>
    </message>
    <message>
        <source>(stopped)</source>
        <translation>(angehalten)</translation>
    </message>
    <message>
        <source>(the most a list holds)</source>
        <translation>(so viele, wie eine Liste fasst)</translation>
    </message>
    <message>
        <source>, lines not wrapped (W: wrapped)</source>
        <translation>, Zeilen nicht umbrochen (W: umbrochen)</translation>
    </message>
    <message>
        <source>, lines wrapped (W: not wrapped)</source>
        <translation>, Zeilen umbrochen (W: nicht umbrochen)</translation>
    </message>
    <message>
        <source>About Skylark</source>
        <translation>Info über Skylark</translation>
    </message>
    <message>
        <source>Activate the task list</source>
        <translation>Aktiviert die Aufgabenliste</translation>
    </message>
    <message>
        <source>Activate this window</source>
        <translation>Aktiviert dieses Fenster</translation>
    </message>
    <message>
        <source>All Files (*.*)</source>
        <translation>Alle Dateien (*.*)</translation>
    </message>
    <message>
        <source>Alt+</source>
        <translation>Alt+</translation>
    </message>
    <message>
        <source>Arrange icons at the bottom of the window
Arrange Icons</source>
        <translation>Ordnet die Symbole am unteren Fensterrand an
Symbole anordnen</translation>
    </message>
    <message>
        <source>Arrange windows as non-overlapping tiles
Tile Windows</source>
        <translation>Ordnet die Fenster nebeneinander an, ohne dass sie sich überlappen
Nebeneinander</translation>
    </message>
    <message>
        <source>Arrange windows side by side as non-overlapping tiles
Tile Windows</source>
        <translation>Ordnet die Fenster Seite an Seite an, ohne dass sie sich überlappen
Nebeneinander</translation>
    </message>
    <message>
        <source>Arrange windows so they overlap
Cascade Windows</source>
        <translation>Ordnet die Fenster überlappend an
Überlappend</translation>
    </message>
    <message>
        <source>Autoview - %s</source>
        <translation>Autoview - %s</translation>
    </message>
    <message>
        <source>Available bytes</source>
        <translation>Freie Bytes</translation>
    </message>
    <message>
        <source>Backspace</source>
        <translation>Rücktaste</translation>
    </message>
    <message>
        <source>Block device %u, %u</source>
        <translation>Blockgerät %u, %u</translation>
    </message>
    <message>
        <source>Branch bytes</source>
        <translation>Bytes im Zweig</translation>
    </message>
    <message>
        <source>Branch files</source>
        <translation>Dateien im Zweig</translation>
    </message>
    <message>
        <source>Branch of %s</source>
        <translation>Branch von %s</translation>
    </message>
    <message>
        <source>Branch subdirectories</source>
        <translation>Unterverzeichnisse im Zweig</translation>
    </message>
    <message>
        <source>Bytes</source>
        <translation>Bytes</translation>
    </message>
    <message>
        <source>CAP</source>
        <translation>GROSS</translation>
    </message>
    <message>
        <source>Change the page layout and margins
Page Setup</source>
        <translation>Ändert das Seitenlayout und die Ränder
Seite einrichten</translation>
    </message>
    <message>
        <source>Change the printer and printing options
Print Setup</source>
        <translation>Ändert den Drucker und die Druckoptionen
Druckereinrichtung</translation>
    </message>
    <message>
        <source>Change the window position</source>
        <translation>Ändert die Fensterposition</translation>
    </message>
    <message>
        <source>Change the window size</source>
        <translation>Ändert die Fenstergröße</translation>
    </message>
    <message>
        <source>Changes on disk are not followed: %s (%s). F5 reads the directories again.</source>
        <translation>Änderungen auf der Platte werden nicht verfolgt: %s (%s). F5 liest die Verzeichnisse neu ein.</translation>
    </message>
    <message>
        <source>Character device %u, %u</source>
        <translation>Zeichengerät %u, %u</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Schließen</translation>
    </message>
    <message>
        <source>Close print preview mode
Cancel Preview</source>
        <translation>Schließt die Seitenansicht
Seitenansicht beenden</translation>
    </message>
    <message>
        <source>Close the active document
Close</source>
        <translation>Schließt das aktive Dokument
Schließen</translation>
    </message>
    <message>
        <source>Close the active window and prompt to save the documents</source>
        <translation>Schließt das aktive Fenster und fragt, ob die Dokumente gespeichert werden sollen</translation>
    </message>
    <message>
        <source>Command: press a key of the command menu, Esc to cancel</source>
        <translation>Befehl: eine Taste des Befehlsmenüs drücken, Esc bricht ab</translation>
    </message>
    <message>
        <source>Compare (not available yet)</source>
        <translation>Compare (noch nicht verfügbar)</translation>
    </message>
    <message>
        <source>Contents</source>
        <translation>Inhalt</translation>
    </message>
    <message>
        <source>Copy the directory's path to the Clipboard
Copy Path</source>
        <translation>Kopiert den Pfad des Verzeichnisses in die Zwischenablage
Pfad kopieren</translation>
    </message>
    <message>
        <source>Copy the selection and put it on the Clipboard
Copy</source>
        <translation>Kopiert die Markierung in die Zwischenablage
Kopieren</translation>
    </message>
    <message>
        <source>Count the directory's subdirectories, files and bytes, and those of its branch
Stats</source>
        <translation>Zählt die Unterverzeichnisse, Dateien und Bytes des Verzeichnisses und die seines Zweigs
Statistik</translation>
    </message>
    <message>
        <source>Counted: %s</source>
        <translation>Gezählt: %s</translation>
    </message>
    <message>
        <source>Counting... %s so far</source>
        <translation>Zählt... bisher %s</translation>
    </message>
    <message>
        <source>Create a new document
New</source>
        <translation>Erstellt ein neues Dokument
Neu</translation>
    </message>
    <message>
        <source>Ctrl+</source>
        <translation>Strg+</translation>
    </message>
    <message>
        <source>Cu&amp;t	Ctrl+X</source>
        <translation>&amp;Ausschneiden	Strg+X</translation>
    </message>
    <message>
        <source>Current Directory</source>
        <translation>Aktuelles Verzeichnis</translation>
    </message>
    <message>
        <source>Current directory</source>
        <translation>Aktuelles Verzeichnis</translation>
    </message>
    <message>
        <source>Cut the selection and put it on the Clipboard
Cut</source>
        <translation>Schneidet die Markierung aus und legt sie in die Zwischenablage
Ausschneiden</translation>
    </message>
    <message>
        <source>Delete</source>
        <translation>Entf</translation>
    </message>
    <message>
        <source>Delete (Skylark only reads the file system)</source>
        <translation>Delete (Skylark liest das Dateisystem nur)</translation>
    </message>
    <message>
        <source>Device</source>
        <translation>Gerät</translation>
    </message>
    <message>
        <source>Directories in %s</source>
        <translation>Verzeichnisse in %s</translation>
    </message>
    <message>
        <source>Directory</source>
        <translation>Verzeichnis</translation>
    </message>
    <message>
        <source>Directory Statistics</source>
        <translation>Verzeichnisstatistik</translation>
    </message>
    <message>
        <source>Disk</source>
        <translation>Laufwerk</translation>
    </message>
    <message>
        <source>Disk %c:</source>
        <translation>Laufwerk %c:</translation>
    </message>
    <message>
        <source>Display detailed information about each item
Details</source>
        <translation>Zeigt genaue Angaben zu jedem Eintrag an
Details</translation>
    </message>
    <message>
        <source>Display full pages
Print Preview</source>
        <translation>Zeigt ganze Seiten an
Seitenansicht</translation>
    </message>
    <message>
        <source>Display items by using small icons
Small Icons</source>
        <translation>Zeigt die Einträge mit kleinen Symbolen an
Kleine Symbole</translation>
    </message>
    <message>
        <source>Display items in a list
List</source>
        <translation>Zeigt die Einträge in einer Liste an
Liste</translation>
    </message>
    <message>
        <source>Display program information, version number and copyright
About</source>
        <translation>Zeigt Programminformationen, Versionsnummer und Copyright an
Info</translation>
    </message>
    <message>
        <source>Down</source>
        <translation>Ab</translation>
    </message>
    <message>
        <source>Draw names and status values in black or white where their own colours are hard to read
Readable Names</source>
        <translation>Zeichnet Namen und Statuswerte schwarz oder weiß, wo ihre eigenen Farben schwer zu lesen sind
Lesbare Namen</translation>
    </message>
    <message>
        <source>Drive C:</source>
        <translation>Laufwerk C:</translation>
    </message>
    <message>
        <source>Drive C: (%s) cannot be read: %s.</source>
        <translation>Laufwerk C: (%s) kann nicht gelesen werden: %s.</translation>
    </message>
    <message>
        <source>Drive Figures</source>
        <translation>Laufwerkszahlen</translation>
    </message>
    <message>
        <source>Drives</source>
        <translation>Laufwerke</translation>
    </message>
    <message>
        <source>E&amp;xit</source>
        <translation>&amp;Beenden</translation>
    </message>
    <message>
        <source>EXT</source>
        <translation>ERW</translation>
    </message>
    <message>
        <source>End</source>
        <translation>Ende</translation>
    </message>
    <message>
        <source>Enlarge the window to full size</source>
        <translation>Vergrößert das Fenster auf volle Größe</translation>
    </message>
    <message>
        <source>Enter</source>
        <translation>Eingabe</translation>
    </message>
    <message>
        <source>Enter, double-click</source>
        <translation>Eingabe, Doppelklick</translation>
    </message>
    <message>
        <source>Erase everything
Erase All</source>
        <translation>Löscht alles
Alles löschen</translation>
    </message>
    <message>
        <source>Erase the selection
Erase</source>
        <translation>Löscht die Markierung
Löschen</translation>
    </message>
    <message>
        <source>Esc</source>
        <translation>Esc</translation>
    </message>
    <message>
        <source>Everywhere in the main window (the menus' accelerators)</source>
        <translation>Überall im Hauptfenster (die Tastenkürzel der Menüs)</translation>
    </message>
    <message>
        <source>FIFO (named pipe)</source>
        <translation>FIFO (benannte Pipe)</translation>
    </message>
    <message>
        <source>Failed to create empty document.</source>
        <translation>Das leere Dokument konnte nicht erstellt werden.</translation>
    </message>
    <message>
        <source>Failed to open document.</source>
        <translation>Das Dokument konnte nicht geöffnet werden.</translation>
    </message>
    <message>
        <source>Failed to save document.</source>
        <translation>Das Dokument konnte nicht gespeichert werden.</translation>
    </message>
    <message>
        <source>Failed to start printing to %1.</source>
        <translation>Der Druck auf %1 konnte nicht beginnen.</translation>
    </message>
    <message>
        <source>Failed to start printing: no printer or file to print to.</source>
        <translation>Der Druck konnte nicht beginnen: kein Drucker und keine Datei zum Drucken.</translation>
    </message>
    <message>
        <source>File Name</source>
        <translation>Dateiname</translation>
    </message>
    <message>
        <source>File system</source>
        <translation>Dateisystem</translation>
    </message>
    <message>
        <source>Files</source>
        <translation>Dateien</translation>
    </message>
    <message>
        <source>Filespec</source>
        <translation>Filespec</translation>
    </message>
    <message>
        <source>Filespec %s: %d files match</source>
        <translation>Filespec %s: %d Dateien passen</translation>
    </message>
    <message>
        <source>Filespec: all files (%d)</source>
        <translation>Filespec: alle Dateien (%d)</translation>
    </message>
    <message>
        <source>Find the specified text
Find</source>
        <translation>Sucht den angegebenen Text
Suchen</translation>
    </message>
    <message>
        <source>Fit &amp;Long Columns</source>
        <translation>Lange Spalten ein&amp;passen</translation>
    </message>
    <message>
        <source>Free</source>
        <translation>Frei</translation>
    </message>
    <message>
        <source>Give one command of the command menu by its key
Commands</source>
        <translation>Gibt einen Befehl des Befehlsmenüs mit seiner Taste
Befehle</translation>
    </message>
    <message>
        <source>Global (not available yet)</source>
        <translation>Global (noch nicht verfügbar)</translation>
    </message>
    <message>
        <source>Go To Directory</source>
        <translation>Zu Verzeichnis wechseln</translation>
    </message>
    <message>
        <source>Go back to the directory the browser stood in before
Back</source>
        <translation>Geht zurück in das Verzeichnis, in dem der Browser zuvor stand
Zurück</translation>
    </message>
    <message>
        <source>Go forward again to the directory left by going back
Forward</source>
        <translation>Geht wieder vor in das Verzeichnis, das mit Zurück verlassen wurde
Vor</translation>
    </message>
    <message>
        <source>Group</source>
        <translation>Gruppe</translation>
    </message>
    <message>
        <source>Home</source>
        <translation>Pos1</translation>
    </message>
    <message>
        <source>In the browser</source>
        <translation>Im Browser</translation>
    </message>
    <message>
        <source>In the command pane (click it, or F10 for one key)</source>
        <translation>Im Befehlsbereich (anklicken, oder F10 für eine Taste)</translation>
    </message>
    <message>
        <source>In the file list</source>
        <translation>In der Dateiliste</translation>
    </message>
    <message>
        <source>Insert</source>
        <translation>Einfg</translation>
    </message>
    <message>
        <source>Insert Clipboard contents
Paste</source>
        <translation>Fügt den Inhalt der Zwischenablage ein
Einfügen</translation>
    </message>
    <message>
        <source>Last Modified</source>
        <translation>Zuletzt geändert</translation>
    </message>
    <message>
        <source>Last accessed</source>
        <translation>Letzter Zugriff</translation>
    </message>
    <message>
        <source>Last modified</source>
        <translation>Zuletzt geändert</translation>
    </message>
    <message>
        <source>Latin-1 text</source>
        <translation>Latin-1-Text</translation>
    </message>
    <message>
        <source>Left</source>
        <translation>Links</translation>
    </message>
    <message>
        <source>List every file of drive C:
Showall</source>
        <translation>Listet jede Datei von Laufwerk C: auf
Alle zeigen</translation>
    </message>
    <message>
        <source>List every file of the directory and of all directories below it
Branch</source>
        <translation>Listet jede Datei des Verzeichnisses und aller Verzeichnisse darunter auf
Zweig</translation>
    </message>
    <message>
        <source>List every key and mouse action
Keys</source>
        <translation>Listet jede Taste und jede Mausaktion auf
Tasten</translation>
    </message>
    <message>
        <source>List only the files that match a pattern
Filespec</source>
        <translation>Listet nur die Dateien auf, die zu einem Muster passen
Dateimuster</translation>
    </message>
    <message>
        <source>Log (not available yet)</source>
        <translation>Log (noch nicht verfügbar)</translation>
    </message>
    <message>
        <source>Make (Skylark only reads the file system)</source>
        <translation>Make (Skylark liest das Dateisystem nur)</translation>
    </message>
    <message>
        <source>Mount point</source>
        <translation>Einhängepunkt</translation>
    </message>
    <message>
        <source>Move the browser to a directory whose path you type
Go To Directory</source>
        <translation>Führt den Browser in ein Verzeichnis, dessen Pfad Sie eingeben
Zu Verzeichnis wechseln</translation>
    </message>
    <message>
        <source>NUM</source>
        <translation>NUM</translation>
    </message>
    <message>
        <source>No application could open "%1".</source>
        <translation>Keine Anwendung konnte „%1“ öffnen.</translation>
    </message>
    <message>
        <source>No command of the menu has the key %c.</source>
        <translation>Kein Befehl des Menüs hat die Taste %c.</translation>
    </message>
    <message>
        <source>No command of the menu has this key.</source>
        <translation>Kein Befehl des Menüs hat diese Taste.</translation>
    </message>
    <message>
        <source>No directory named</source>
        <translation>Kein Verzeichnis angegeben</translation>
    </message>
    <message>
        <source>No file to view: the list shows none.</source>
        <translation>Keine Datei zum Ansehen: die Liste zeigt keine.</translation>
    </message>
    <message>
        <source>No such directory on drive C:</source>
        <translation>Kein solches Verzeichnis auf Laufwerk C:</translation>
    </message>
    <message>
        <source>No such file or directory</source>
        <translation>Datei oder Verzeichnis nicht gefunden</translation>
    </message>
    <message>
        <source>No terminal was found: %1, and x-terminal-emulator is not installed.</source>
        <translation>Kein Terminal gefunden: %1, und x-terminal-emulator ist nicht installiert.</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>OVR</source>
        <translation>ÜB</translation>
    </message>
    <message>
        <source>Oops! (Skylark only reads the file system)</source>
        <translation>Oops! (Skylark liest das Dateisystem nur)</translation>
    </message>
    <message>
        <source>Open</source>
        <translation>Öffnen</translation>
    </message>
    <message>
        <source>Open &amp;Terminal Here</source>
        <translation>&amp;Terminal hier öffnen</translation>
    </message>
    <message>
        <source>Open a terminal in this directory
Open Terminal Here</source>
        <translation>Öffnet ein Terminal in diesem Verzeichnis
Terminal hier öffnen</translation>
    </message>
    <message>
        <source>Open an existing document
Open</source>
        <translation>Öffnet ein vorhandenes Dokument
Öffnen</translation>
    </message>
    <message>
        <source>Open another window for the active document
New Window</source>
        <translation>Öffnet ein weiteres Fenster für das aktive Dokument
Neues Fenster</translation>
    </message>
    <message>
        <source>Open another window for the active document and tile the windows
Split</source>
        <translation>Öffnet ein weiteres Fenster für das aktive Dokument und ordnet die Fenster untereinander an
Teilen</translation>
    </message>
    <message>
        <source>Open the file with its application
Open</source>
        <translation>Öffnet die Datei mit ihrer Anwendung
Öffnen</translation>
    </message>
    <message>
        <source>Open the menu bar
Menu</source>
        <translation>Öffnet die Menüleiste
Menü</translation>
    </message>
    <message>
        <source>Open the selected file with its application
Execute</source>
        <translation>Öffnet die ausgewählte Datei mit ihrer Anwendung
Ausführen</translation>
    </message>
    <message>
        <source>Open this document</source>
        <translation>Öffnet dieses Dokument</translation>
    </message>
    <message>
        <source>Outside drive C: (%s)</source>
        <translation>Außerhalb von Laufwerk C: (%s)</translation>
    </message>
    <message>
        <source>Owner</source>
        <translation>Besitzer</translation>
    </message>
    <message>
        <source>P&amp;rint Setup...</source>
        <translation>Druck&amp;ereinrichtung...</translation>
    </message>
    <message>
        <source>P&amp;roperties...</source>
        <translation>&amp;Eigenschaften...</translation>
    </message>
    <message>
        <source>Page %u of %u</source>
        <translation>Seite %u von %u</translation>
    </message>
    <message>
        <source>Page Down</source>
        <translation>Bild ab</translation>
    </message>
    <message>
        <source>Page Up</source>
        <translation>Bild auf</translation>
    </message>
    <message>
        <source>Parent directory</source>
        <translation>Übergeordnetes Verzeichnis</translation>
    </message>
    <message>
        <source>Path</source>
        <translation>Pfad</translation>
    </message>
    <message>
        <source>Permissions</source>
        <translation>Berechtigungen</translation>
    </message>
    <message>
        <source>Pre-release version: please report comments and problems on the project's issue tracker.</source>
        <translation>Vorabversion: Anmerkungen und Fehler bitte im Issue-Tracker des Projekts melden.</translation>
    </message>
    <message>
        <source>Print Pre&amp;view</source>
        <translation>&amp;Seitenansicht</translation>
    </message>
    <message>
        <source>Print the active document
Print</source>
        <translation>Druckt das aktive Dokument
Drucken</translation>
    </message>
    <message>
        <source>Print the file list
Print List</source>
        <translation>Druckt die Dateiliste
Liste drucken</translation>
    </message>
    <message>
        <source>Properties</source>
        <translation>Eigenschaften</translation>
    </message>
    <message>
        <source>Quit the application; prompts to save documents
Exit</source>
        <translation>Beendet die Anwendung; fragt, ob Dokumente gespeichert werden sollen
Beenden</translation>
    </message>
    <message>
        <source>REC</source>
        <translation>MAK</translation>
    </message>
    <message>
        <source>Read the window's directories again
Refresh</source>
        <translation>Liest die Verzeichnisse des Fensters neu ein
Aktualisieren</translation>
    </message>
    <message>
        <source>Read-only</source>
        <translation>Schreibgeschützt</translation>
    </message>
    <message>
        <source>Readable &amp;Names</source>
        <translation>Lesbare &amp;Namen</translation>
    </message>
    <message>
        <source>Ready</source>
        <translation>Bereit</translation>
    </message>
    <message>
        <source>Redo the previously undone action
Redo</source>
        <translation>Stellt die zuletzt rückgängig gemachte Aktion wieder her
Wiederherstellen</translation>
    </message>
    <message>
        <source>Reduce the window to an icon</source>
        <translation>Verkleinert das Fenster zu einem Symbol</translation>
    </message>
    <message>
        <source>Regular file</source>
        <translation>Reguläre Datei</translation>
    </message>
    <message>
        <source>Rename (Skylark only reads the file system)</source>
        <translation>Rename (Skylark liest das Dateisystem nur)</translation>
    </message>
    <message>
        <source>Repeat the last action
Repeat</source>
        <translation>Wiederholt die letzte Aktion
Wiederholen</translation>
    </message>
    <message>
        <source>Replace specific text with different text
Replace</source>
        <translation>Ersetzt einen Text durch einen anderen
Ersetzen</translation>
    </message>
    <message>
        <source>Restore the window to normal size</source>
        <translation>Stellt die normale Fenstergröße wieder her</translation>
    </message>
    <message>
        <source>Right</source>
        <translation>Rechts</translation>
    </message>
    <message>
        <source>SCRL</source>
        <translation>ROLLEN</translation>
    </message>
    <message>
        <source>Save &amp;As...</source>
        <translation>Speichern &amp;unter...</translation>
    </message>
    <message>
        <source>Save As</source>
        <translation>Speichern unter</translation>
    </message>
    <message>
        <source>Save the active document
Save</source>
        <translation>Speichert das aktive Dokument
Speichern</translation>
    </message>
    <message>
        <source>Save the active document with a new name
Save As</source>
        <translation>Speichert das aktive Dokument unter einem neuen Namen
Speichern unter</translation>
    </message>
    <message>
        <source>Select Window</source>
        <translation>Fenster auswählen</translation>
    </message>
    <message>
        <source>Select the entire document
Select All</source>
        <translation>Markiert das ganze Dokument
Alles markieren</translation>
    </message>
    <message>
        <source>Shift+</source>
        <translation>Umschalt+</translation>
    </message>
    <message>
        <source>Show a long column as the names that fit at one line each, with a count of the others
Fit Long Columns</source>
        <translation>Zeigt eine lange Spalte als die Namen, die je auf eine Zeile passen, mit der Zahl der übrigen
Lange Spalten einpassen</translation>
    </message>
    <message>
        <source>Show only the files that match (e.g. *.c *.h; empty or * for all):</source>
        <translation>Nur die passenden Dateien zeigen (z. B. *.c *.h; leer oder * für alle):</translation>
    </message>
    <message>
        <source>Show or hide the status bar
Toggle StatusBar</source>
        <translation>Blendet die Statusleiste ein oder aus
Statusleiste ein/aus</translation>
    </message>
    <message>
        <source>Show or hide the toolbar
Toggle ToolBar</source>
        <translation>Blendet die Symbolleiste ein oder aus
Symbolleiste ein/aus</translation>
    </message>
    <message>
        <source>Show or leave out the entries whose names start with a dot
Hidden Entries</source>
        <translation>Zeigt die Einträge, deren Namen mit einem Punkt beginnen, oder lässt sie weg
Versteckte Einträge</translation>
    </message>
    <message>
        <source>Show the drive's total, used and free space and its file system
Avail</source>
        <translation>Zeigt den gesamten, belegten und freien Platz des Laufwerks und sein Dateisystem
Platz</translation>
    </message>
    <message>
        <source>Show the entry's path, type, size, owner, permissions and times
Properties</source>
        <translation>Zeigt Pfad, Typ, Größe, Besitzer, Berechtigungen und Zeiten des Eintrags
Eigenschaften</translation>
    </message>
    <message>
        <source>Showall of C:</source>
        <translation>Showall von C:</translation>
    </message>
    <message>
        <source>Size</source>
        <translation>Größe</translation>
    </message>
    <message>
        <source>Skylark</source>
        <translation>Skylark</translation>
    </message>
    <message>
        <source>Skylark Keys</source>
        <translation>Skylark-Tasten</translation>
    </message>
    <message>
        <source>Skylark Version 1.0</source>
        <translation>Skylark Version 1.0</translation>
    </message>
    <message>
        <source>Skylark only reads the file system: %s is not available.</source>
        <translation>Skylark liest das Dateisystem nur: %s ist nicht verfügbar.</translation>
    </message>
    <message>
        <source>Socket</source>
        <translation>Socket</translation>
    </message>
    <message>
        <source>Space</source>
        <translation>Leertaste</translation>
    </message>
    <message>
        <source>Split the active window into panes
Split</source>
        <translation>Teilt das aktive Fenster in Ausschnitte
Teilen</translation>
    </message>
    <message>
        <source>Status changed</source>
        <translation>Status geändert</translation>
    </message>
    <message>
        <source>Stopped: %s counted before Cancel</source>
        <translation>Angehalten: %s vor dem Abbrechen gezählt</translation>
    </message>
    <message>
        <source>Subdirectories</source>
        <translation>Unterverzeichnisse</translation>
    </message>
    <message>
        <source>Subdirectories of %s</source>
        <translation>Unterverzeichnisse von %s</translation>
    </message>
    <message>
        <source>Switch back to the previous window pane
Previous Pane</source>
        <translation>Wechselt zurück zum vorherigen Fensterausschnitt
Vorheriger Ausschnitt</translation>
    </message>
    <message>
        <source>Switch to the next document window</source>
        <translation>Wechselt zum nächsten Dokumentfenster</translation>
    </message>
    <message>
        <source>Switch to the next window pane
Next Pane</source>
        <translation>Wechselt zum nächsten Fensterausschnitt
Nächster Ausschnitt</translation>
    </message>
    <message>
        <source>Switch to the previous document window</source>
        <translation>Wechselt zum vorherigen Dokumentfenster</translation>
    </message>
    <message>
        <source>Symbolic link</source>
        <translation>Symbolischer Link</translation>
    </message>
    <message>
        <source>Symbolic link to %s</source>
        <translation>Symbolischer Link auf %s</translation>
    </message>
    <message>
        <source>TERMINAL is not set</source>
        <translation>TERMINAL ist nicht gesetzt</translation>
    </message>
    <message>
        <source>TERMINAL names "%1", which cannot be run</source>
        <translation>TERMINAL nennt „%1“, das sich nicht ausführen lässt</translation>
    </message>
    <message>
        <source>Tab</source>
        <translation>Tab</translation>
    </message>
    <message>
        <source>Tag the selected files
Tag</source>
        <translation>Markiert die ausgewählten Dateien
Markieren</translation>
    </message>
    <message>
        <source>The directory cannot be read</source>
        <translation>Das Verzeichnis kann nicht gelesen werden</translation>
    </message>
    <message>
        <source>The settings were not saved to %s: %s.</source>
        <translation>Die Einstellungen wurden nicht in %s gespeichert: %s.</translation>
    </message>
    <message>
        <source>The terminal "%1" could not be started.</source>
        <translation>Das Terminal „%1“ konnte nicht gestartet werden.</translation>
    </message>
    <message>
        <source>This file already holds data. Save the document under another name.</source>
        <translation>Diese Datei enthält bereits Daten. Speichern Sie das Dokument unter einem anderen Namen.</translation>
    </message>
    <message>
        <source>Total</source>
        <translation>Gesamt</translation>
    </message>
    <message>
        <source>Total size</source>
        <translation>Gesamtgröße</translation>
    </message>
    <message>
        <source>Turn every listed file's tag over
Invert</source>
        <translation>Kehrt die Markierung jeder aufgelisteten Datei um
Umkehren</translation>
    </message>
    <message>
        <source>Type</source>
        <translation>Typ</translation>
    </message>
    <message>
        <source>UTF-8 text</source>
        <translation>UTF-8-Text</translation>
    </message>
    <message>
        <source>Undo the last action
Undo</source>
        <translation>Macht die letzte Aktion rückgängig
Rückgängig</translation>
    </message>
    <message>
        <source>Unknown</source>
        <translation>Unbekannt</translation>
    </message>
    <message>
        <source>Untag the selected files
Untag</source>
        <translation>Hebt die Markierung der ausgewählten Dateien auf
Markierung aufheben</translation>
    </message>
    <message>
        <source>Untitled</source>
        <translation>Unbenannt</translation>
    </message>
    <message>
        <source>Up</source>
        <translation>Auf</translation>
    </message>
    <message>
        <source>Up, Down, Page Up, Page Down</source>
        <translation>Auf, Ab, Bild auf, Bild ab</translation>
    </message>
    <message>
        <source>Usage: %s [--help] [--version] [--] [FILE]... [DIRECTORY]...
Browse the directories of drive C:.
  DIRECTORY  open a window standing in DIRECTORY
  FILE       open FILE as a document (nothing is read from it)
  --help     show this text and exit
  --version  show the product name and version and exit
Qt's standard options (-style NAME, -platform NAME, -reverse, -display NAME,
...) work as in every Qt program; see skylark(1) and qt6options(7).
</source>
        <translation>Aufruf: %s [--help] [--version] [--] [DATEI]... [VERZEICHNIS]...
Durchsucht die Verzeichnisse des Laufwerks C:.
  VERZEICHNIS  öffnet ein Fenster, das in VERZEICHNIS steht
  DATEI        öffnet DATEI als Dokument (aus ihr wird nichts gelesen)
  --help       zeigt diesen Text an und endet
  --version    zeigt den Produktnamen und die Version an und endet
Die Standardoptionen von Qt (-style NAME, -platform NAME, -reverse, -display NAME,
...) gelten wie in jedem Qt-Programm; siehe skylark(1) und qt6options(7).
</translation>
    </message>
    <message>
        <source>Used</source>
        <translation>Belegt</translation>
    </message>
    <message>
        <source>View &amp;Details</source>
        <translation>&amp;Details</translation>
    </message>
    <message>
        <source>View L&amp;ist</source>
        <translation>L&amp;iste</translation>
    </message>
    <message>
        <source>View Larg&amp;e Icons</source>
        <translation>&amp;Große Symbole</translation>
    </message>
    <message>
        <source>View S&amp;mall Icons</source>
        <translation>Kl&amp;eine Symbole</translation>
    </message>
    <message>
        <source>View the selected file, following the selection
Autoview</source>
        <translation>Zeigt die ausgewählte Datei und folgt der Auswahl
Autoview</translation>
    </message>
    <message>
        <source>a directory</source>
        <translation>ein Verzeichnis</translation>
    </message>
    <message>
        <source>after F10: back to the pane F10 came from</source>
        <translation>nach F10: zurück in den Bereich, aus dem F10 kam</translation>
    </message>
    <message>
        <source>another program keeps it locked</source>
        <translation>ein anderes Programm hält sie gesperrt</translation>
    </message>
    <message>
        <source>cannot be read</source>
        <translation>nicht lesbar</translation>
    </message>
    <message>
        <source>click left of the left column</source>
        <translation>Klick links der linken Spalte</translation>
    </message>
    <message>
        <source>click on a column heading</source>
        <translation>Klick auf eine Spaltenüberschrift</translation>
    </message>
    <message>
        <source>click on a name on the left</source>
        <translation>Klick auf einen Namen links</translation>
    </message>
    <message>
        <source>click on a name on the right</source>
        <translation>Klick auf einen Namen rechts</translation>
    </message>
    <message>
        <source>directories</source>
        <translation>Verzeichnisse</translation>
    </message>
    <message>
        <source>directory</source>
        <translation>Verzeichnis</translation>
    </message>
    <message>
        <source>file</source>
        <translation>Datei</translation>
    </message>
    <message>
        <source>files</source>
        <translation>Dateien</translation>
    </message>
    <message>
        <source>into that directory</source>
        <translation>in dieses Verzeichnis</translation>
    </message>
    <message>
        <source>into the first directory of the right column</source>
        <translation>in das erste Verzeichnis der rechten Spalte</translation>
    </message>
    <message>
        <source>it belongs to another user</source>
        <translation>sie gehört einem anderen Benutzer</translation>
    </message>
    <message>
        <source>it cannot be read whole or is larger than 64 KiB</source>
        <translation>sie lässt sich nicht ganz lesen oder ist größer als 64 KiB</translation>
    </message>
    <message>
        <source>it is a directory</source>
        <translation>sie ist ein Verzeichnis</translation>
    </message>
    <message>
        <source>it is a symbolic link into a directory that does not exist</source>
        <translation>sie ist ein symbolischer Link in ein Verzeichnis, das es nicht gibt</translation>
    </message>
    <message>
        <source>it is a symbolic link that cannot be read</source>
        <translation>sie ist ein symbolischer Link, der sich nicht lesen lässt</translation>
    </message>
    <message>
        <source>it is a symbolic link that leads nowhere</source>
        <translation>sie ist ein symbolischer Link, der ins Leere führt</translation>
    </message>
    <message>
        <source>it is damaged</source>
        <translation>sie ist beschädigt</translation>
    </message>
    <message>
        <source>it is not a regular file</source>
        <translation>sie ist keine reguläre Datei</translation>
    </message>
    <message>
        <source>it is read-only</source>
        <translation>sie ist schreibgeschützt</translation>
    </message>
    <message>
        <source>it names nothing on drive C:</source>
        <translation>sie benennt nichts auf Laufwerk C:</translation>
    </message>
    <message>
        <source>key %u</source>
        <translation>Taste %u</translation>
    </message>
    <message>
        <source>list every file of drive C:; S again: the plain list</source>
        <translation>listet jede Datei von Laufwerk C:; S noch einmal: die einfache Liste</translation>
    </message>
    <message>
        <source>list every file of the directory and below, with each one's directory; B again: the plain list</source>
        <translation>listet jede Datei des Verzeichnisses und darunter, jede mit ihrem Verzeichnis; B noch einmal: die einfache Liste</translation>
    </message>
    <message>
        <source>list only the files that match a pattern, e.g. *.c *.h</source>
        <translation>listet nur die Dateien, die zu einem Muster passen, z. B. *.c *.h</translation>
    </message>
    <message>
        <source>mouse wheel</source>
        <translation>Mausrad</translation>
    </message>
    <message>
        <source>move the selection (Shift and Ctrl widen it)</source>
        <translation>bewegen die Auswahl (Umschalt und Strg erweitern sie)</translation>
    </message>
    <message>
        <source>no</source>
        <translation>nein</translation>
    </message>
    <message>
        <source>no file</source>
        <translation>keine Datei</translation>
    </message>
    <message>
        <source>no group name</source>
        <translation>kein Gruppenname</translation>
    </message>
    <message>
        <source>no user name</source>
        <translation>kein Benutzername</translation>
    </message>
    <message>
        <source>not a file of drive C:</source>
        <translation>keine Datei von Laufwerk C:</translation>
    </message>
    <message>
        <source>not a regular file</source>
        <translation>keine reguläre Datei</translation>
    </message>
    <message>
        <source>not found in /proc/self/mountinfo</source>
        <translation>nicht in /proc/self/mountinfo gefunden</translation>
    </message>
    <message>
        <source>not on drive C:</source>
        <translation>nicht auf Laufwerk C:</translation>
    </message>
    <message>
        <source>not text: hex dump</source>
        <translation>kein Text: Hex-Dump</translation>
    </message>
    <message>
        <source>open the file with the desktop's application for it</source>
        <translation>öffnet die Datei mit der Anwendung des Desktops dafür</translation>
    </message>
    <message>
        <source>open the selected file with its application, as Enter does</source>
        <translation>öffnet die ausgewählte Datei mit ihrer Anwendung, wie Eingabe</translation>
    </message>
    <message>
        <source>print the file list (its columns, the directory, page numbers)</source>
        <translation>druckt die Dateiliste (ihre Spalten, das Verzeichnis, Seitenzahlen)</translation>
    </message>
    <message>
        <source>quit Skylark, as File, Exit</source>
        <translation>beendet Skylark, wie Datei, Beenden</translation>
    </message>
    <message>
        <source>so far (Esc stops)</source>
        <translation>bisher (Esc hält an)</translation>
    </message>
    <message>
        <source>sort by that column</source>
        <translation>sortiert nach dieser Spalte</translation>
    </message>
    <message>
        <source>stop reading a branch (Branch, Showall)</source>
        <translation>hält das Lesen eines Zweigs an (Branch, Showall)</translation>
    </message>
    <message>
        <source>tag the files selected in the file list</source>
        <translation>markiert die in der Dateiliste ausgewählten Dateien</translation>
    </message>
    <message>
        <source>target: %s</source>
        <translation>Ziel: %s</translation>
    </message>
    <message>
        <source>that directory becomes current</source>
        <translation>dieses Verzeichnis wird das aktuelle</translation>
    </message>
    <message>
        <source>the current directory's context menu</source>
        <translation>das Kontextmenü des aktuellen Verzeichnisses</translation>
    </message>
    <message>
        <source>the directory's subdirectories, files and bytes, and the same for its whole branch, counted in the background</source>
        <translation>die Unterverzeichnisse, Dateien und Bytes des Verzeichnisses und dasselbe für seinen ganzen Zweig, im Hintergrund gezählt</translation>
    </message>
    <message>
        <source>the drive's total, used and free space, its file system</source>
        <translation>der gesamte, belegte und freie Platz des Laufwerks, sein Dateisystem</translation>
    </message>
    <message>
        <source>the first directory of the left column</source>
        <translation>das erste Verzeichnis der linken Spalte</translation>
    </message>
    <message>
        <source>the kernel refused an inotify instance</source>
        <translation>der Kernel hat eine inotify-Instanz verweigert</translation>
    </message>
    <message>
        <source>the kernel refused to watch a directory</source>
        <translation>der Kernel hat die Überwachung eines Verzeichnisses verweigert</translation>
    </message>
    <message>
        <source>the last directory of the left column</source>
        <translation>das letzte Verzeichnis der linken Spalte</translation>
    </message>
    <message>
        <source>the limit of inotify instances or of open files is reached</source>
        <translation>die Grenze der inotify-Instanzen oder der offenen Dateien ist erreicht</translation>
    </message>
    <message>
        <source>the limit of inotify watches is reached</source>
        <translation>die Grenze der inotify-Überwachungen ist erreicht</translation>
    </message>
    <message>
        <source>the next directory of the left column (round past the last)</source>
        <translation>das nächste Verzeichnis der linken Spalte (über das letzte hinaus im Kreis)</translation>
    </message>
    <message>
        <source>the next directory of the left column whose name begins with what was typed</source>
        <translation>das nächste Verzeichnis der linken Spalte, dessen Name mit dem Getippten beginnt</translation>
    </message>
    <message>
        <source>the previous directory of the left column (round past the first)</source>
        <translation>das vorige Verzeichnis der linken Spalte (über das erste hinaus im Kreis)</translation>
    </message>
    <message>
        <source>the previous or next directory of the left column</source>
        <translation>das vorige oder nächste Verzeichnis der linken Spalte</translation>
    </message>
    <message>
        <source>there is no place for them</source>
        <translation>es ist kein Platz für sie da</translation>
    </message>
    <message>
        <source>turn every listed file's tag over</source>
        <translation>kehrt die Markierung jeder gelisteten Datei um</translation>
    </message>
    <message>
        <source>typed letters</source>
        <translation>getippte Buchstaben</translation>
    </message>
    <message>
        <source>untag the files selected in the file list</source>
        <translation>hebt die Markierung der in der Dateiliste ausgewählten Dateien auf</translation>
    </message>
    <message>
        <source>up to the parent directory</source>
        <translation>hinauf in das übergeordnete Verzeichnis</translation>
    </message>
    <message>
        <source>yes</source>
        <translation>ja</translation>
    </message>
</context>
</TS>
