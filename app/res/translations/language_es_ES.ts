<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="es_ES" sourcelanguage="en_US">
<context>
    <name>CheckUpdateDlg</name>
    <message>
        <source>The update service is not configured.</source>
        <translation>El servicio de actualización no está configurado.</translation>
    </message>
</context>
<context>
    <name>FeedbackDlg</name>
    <message>
        <source>Feedback is not configured.</source>
        <translation>El envío de comentarios no está configurado.</translation>
    </message>
</context>
<context>
    <name>PrintDlgMgr</name>
    <message>
        <source>The file name holds a line break or another control character, which the printer cannot take. Please rename the file before printing.</source>
        <translation>El nombre del archivo contiene un salto de línea u otro carácter de control que la impresora no admite. Cambie el nombre del archivo antes de imprimir.</translation>
    </message>
</context>
<context>
    <name>QAbstractSpinBox</name>
    <message>
        <source>&amp;Step up</source>
        <translation>&amp;Aumentar</translation>
    </message>
    <message>
        <source>Step &amp;down</source>
        <translation>Re&amp;ducir</translation>
    </message>
    <message>
        <source>&amp;Select All</source>
        <translation>&amp;Seleccionar todo</translation>
    </message>
</context>
<context>
    <name>QColorDialog</name>
    <message>
        <source>Select Color</source>
        <translation>Selecciona color</translation>
    </message>
    <message>
        <source>Hu&amp;e:</source>
        <translation>&amp;Tono:</translation>
    </message>
    <message>
        <source>&amp;Sat:</source>
        <translation>&amp;Saturación:</translation>
    </message>
    <message>
        <source>&amp;Val:</source>
        <translation>&amp;Valor:</translation>
    </message>
    <message>
        <source>&amp;Red:</source>
        <translation>&amp;Rojo:</translation>
    </message>
    <message>
        <source>&amp;Green:</source>
        <translation>&amp;Verde:</translation>
    </message>
    <message>
        <source>Bl&amp;ue:</source>
        <translation>Az&amp;ul:</translation>
    </message>
    <message>
        <source>A&amp;lpha channel:</source>
        <translation>Canal a&amp;lfa:</translation>
    </message>
    <message>
        <source>&amp;Basic colors</source>
        <translation>Colores &amp;básicos</translation>
    </message>
    <message>
        <source>&amp;Custom colors</source>
        <translation>&amp;Colores personalizados</translation>
    </message>
    <message>
        <source>Cursor at %1, %2, color: %3
Press ESC to cancel</source>
        <translation>Cursor en %1, %2, color: %3
Pulse Esc para cancelar</translation>
    </message>
    <message>
        <source>&amp;Add to Custom Colors</source>
        <translation>&amp;Añadir a los colores personalizados</translation>
    </message>
    <message>
        <source>Pick Screen Color</source>
        <translation>Tomar color de la pantalla</translation>
    </message>
</context>
<context>
    <name>QDialog</name>
    <message>
        <source>What&apos;s This?</source>
        <translation>¿Qué es esto?</translation>
    </message>
</context>
<context>
    <name>QDialogButtonBox</name>
    <message>
        <source>&amp;OK</source>
        <translation>&amp;Aceptar</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Cancelar</translation>
    </message>
</context>
<context>
    <name>QFileDialog</name>
    <message>
        <source>All Files (*)</source>
        <translation>Todos los ficheros (*)</translation>
    </message>
    <message>
        <source>Directories</source>
        <translation>Directorios</translation>
    </message>
    <message>
        <source>&amp;Open</source>
        <translation>&amp;Abrir</translation>
    </message>
    <message>
        <source>&amp;Save</source>
        <translation>&amp;Guardar</translation>
    </message>
    <message>
        <source>Open</source>
        <translation>Abrir</translation>
    </message>
    <message>
        <source>%1 already exists.
Do you want to replace it?</source>
        <translation>El fichero %1 ya existe.
¿Desea reemplazarlo?</translation>
    </message>
    <message>
        <source>%1
File not found.
Please verify the correct file name was given.</source>
        <translation>%1
Fichero no encontrado.
Verifique que el nombre del fichero es correcto.</translation>
    </message>
    <message>
        <source>My Computer</source>
        <translation>Mi equipo</translation>
    </message>
    <message>
        <source>&amp;Rename</source>
        <translation>Cambia&amp;r de nombre</translation>
    </message>
    <message>
        <source>&amp;Delete</source>
        <translation>&amp;Borrar</translation>
    </message>
    <message>
        <source>Show &amp;hidden files</source>
        <translation>Mostrar los fic&amp;heros ocultos</translation>
    </message>
    <message>
        <source>Back</source>
        <translation>Atrás</translation>
    </message>
    <message>
        <source>Parent Directory</source>
        <translation>Directorio superior</translation>
    </message>
    <message>
        <source>List View</source>
        <translation>Vista de lista</translation>
    </message>
    <message>
        <source>Detail View</source>
        <translation>Vista detallada</translation>
    </message>
    <message>
        <source>Files of type:</source>
        <translation>Ficheros de tipo:</translation>
    </message>
    <message>
        <source>Directory:</source>
        <translation>Directorio:</translation>
    </message>
    <message>
        <source>%1
Directory not found.
Please verify the correct directory name was given.</source>
        <translation>%1
Directorio no encontrado.
Verifique que el nombre del directorio es correcto.</translation>
    </message>
    <message>
        <source>&apos;%1&apos; is write protected.
Do you want to delete it anyway?</source>
        <translation>«%1» está protegido contra escritura.
¿Desea borrarlo de todas formas?</translation>
    </message>
    <message>
        <source>Are sure you want to delete &apos;%1&apos;?</source>
        <translation>¿Seguro que desea eliminar &apos;%1&apos;?</translation>
    </message>
    <message>
        <source>Could not delete directory.</source>
        <translation>No fue posible borrar el directorio.</translation>
    </message>
    <message>
        <source>Recent Places</source>
        <translation>Lugares recientes</translation>
    </message>
    <message>
        <source>Save As</source>
        <translation>Guardar como</translation>
    </message>
    <message>
        <source>Drive</source>
        <translation>Unidad</translation>
    </message>
    <message>
        <source>File</source>
        <translation>Archivo</translation>
    </message>
    <message>
        <source>Unknown</source>
        <translation>Desconocido</translation>
    </message>
    <message>
        <source>Find Directory</source>
        <translation>Buscar directorio</translation>
    </message>
    <message>
        <source>Show </source>
        <translation>Mostrar </translation>
    </message>
    <message>
        <source>Forward</source>
        <translation>Siguiente</translation>
    </message>
    <message>
        <source>New Folder</source>
        <translation>Nueva carpeta</translation>
    </message>
    <message>
        <source>&amp;New Folder</source>
        <translation>&amp;Nueva carpeta</translation>
    </message>
    <message>
        <source>&amp;Choose</source>
        <translation>&amp;Seleccionar</translation>
    </message>
    <message>
        <source>Remove</source>
        <translation>Eliminar</translation>
    </message>
    <message>
        <source>File &amp;name:</source>
        <translation>&amp;Nombre de fichero:</translation>
    </message>
    <message>
        <source>Look in:</source>
        <translation>Ver en:</translation>
    </message>
    <message>
        <source>Create New Folder</source>
        <translation>Crear nueva carpeta</translation>
    </message>
    <message>
        <source>All Files (*.*)</source>
        <translation>Todos los archivos (*.*)</translation>
    </message>
</context>
<context>
    <name>QGnomeTheme</name>
    <message>
        <source>&amp;Cancel</source>
        <translation>&amp;Cancelar</translation>
    </message>
</context>
<context>
    <name>QLineEdit</name>
    <message>
        <source>&amp;Undo</source>
        <translation>&amp;Deshacer</translation>
    </message>
    <message>
        <source>&amp;Redo</source>
        <translation>&amp;Rehacer</translation>
    </message>
    <message>
        <source>Cu&amp;t</source>
        <translation>Cor&amp;tar</translation>
    </message>
    <message>
        <source>&amp;Copy</source>
        <translation>&amp;Copiar</translation>
    </message>
    <message>
        <source>&amp;Paste</source>
        <translation>&amp;Pegar</translation>
    </message>
    <message>
        <source>Delete</source>
        <translation>Borrar</translation>
    </message>
    <message>
        <source>Select All</source>
        <translation>Seleccionar todo</translation>
    </message>
</context>
<context>
    <name>QPlatformTheme</name>
    <message>
        <source>&amp;Yes</source>
        <translation>&amp;Sí</translation>
    </message>
    <message>
        <source>&amp;No</source>
        <translation>&amp;No</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Cancelar</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>Aceptar</translation>
    </message>
</context>
<context>
    <name>QWidgetTextControl</name>
    <message>
        <source>&amp;Undo</source>
        <translation>&amp;Deshacer</translation>
    </message>
    <message>
        <source>&amp;Redo</source>
        <translation>&amp;Rehacer</translation>
    </message>
    <message>
        <source>Cu&amp;t</source>
        <translation>Cor&amp;tar</translation>
    </message>
    <message>
        <source>&amp;Copy</source>
        <translation>&amp;Copiar</translation>
    </message>
    <message>
        <source>&amp;Paste</source>
        <translation>&amp;Pegar</translation>
    </message>
    <message>
        <source>Delete</source>
        <translation>Borrar</translation>
    </message>
    <message>
        <source>Select All</source>
        <translation>Seleccionar todo</translation>
    </message>
</context>
<context>
    <name>TaskAbortMgr</name>
    <message>
        <source>The task has not stopped yet. Please wait a moment and try again.</source>
        <translation>La tarea aún no se ha detenido. Espere un momento e inténtelo de nuevo.</translation>
    </message>
</context>
<context>
    <name>count</name>
    <message>
        <source>Layers</source>
        <translation>Capas</translation>
    </message>
</context>
<context>
    <name>cut</name>
    <message>
        <source>Direction</source>
        <translation>Dirección</translation>
    </message>
    <message>
        <source>Position</source>
        <translation>Posición</translation>
    </message>
</context>
<context>
    <name>def</name>
    <message>
        <source>About Quendralix</source>
        <translation>Acerca de Quendralix</translation>
    </message>
    <message>
        <source>Quendralix</source>
        <translation>Quendralix</translation>
    </message>
    <message>
        <source>Connect Machine</source>
        <translation>Conectar máquina</translation>
    </message>
    <message>
        <source>Check for Updates</source>
        <translation>Buscar actualizaciones</translation>
    </message>
    <message>
        <source>Set Cut Plane</source>
        <translation>Definir plano de corte</translation>
    </message>
    <message>
        <source>Edit Support</source>
        <translation>Editar soportes</translation>
    </message>
    <message>
        <source>Error</source>
        <translation>Error</translation>
    </message>
    <message>
        <source>File List</source>
        <translation>Lista de archivos</translation>
    </message>
    <message>
        <source>Hole Options</source>
        <translation>Opciones de orificios</translation>
    </message>
    <message>
        <source>Extract Shell Options</source>
        <translation>Opciones de extracción de carcasa</translation>
    </message>
    <message>
        <source>Information</source>
        <translation>Información</translation>
    </message>
    <message>
        <source>Set Position</source>
        <translation>Definir posición</translation>
    </message>
    <message>
        <source>Preferences</source>
        <translation>Preferencias</translation>
    </message>
    <message>
        <source>Set Rotation</source>
        <translation>Definir rotación</translation>
    </message>
    <message>
        <source>Save New Material</source>
        <translation>Guardar material nuevo</translation>
    </message>
    <message>
        <source>Save New Profile</source>
        <translation>Guardar perfil nuevo</translation>
    </message>
    <message>
        <source>Set Dimensions</source>
        <translation>Definir dimensiones</translation>
    </message>
    <message>
        <source>Select a file for loading</source>
        <translation>Seleccione un archivo para cargar</translation>
    </message>
    <message>
        <source>Select type of Machine</source>
        <translation>Seleccione el tipo de máquina</translation>
    </message>
    <message>
        <source>Select a path for saving file</source>
        <translation>Seleccione dónde guardar el archivo</translation>
    </message>
    <message>
        <source>Print</source>
        <translation>Imprimir</translation>
    </message>
    <message>
        <source>Supports Options</source>
        <translation>Opciones de soportes</translation>
    </message>
    <message>
        <source>Feedback</source>
        <translation>Comentarios</translation>
    </message>
    <message>
        <source>Set View</source>
        <translation>Definir vista</translation>
    </message>
    <message>
        <source>Warning</source>
        <translation>Advertencia</translation>
    </message>
    <message>
        <source>Contact Us</source>
        <translation>Contacto</translation>
    </message>
    <message>
        <source>&amp;File</source>
        <translation>&amp;Archivo</translation>
    </message>
    <message>
        <source>&amp;Edit</source>
        <translation>&amp;Editar</translation>
    </message>
    <message>
        <source>&amp;Print</source>
        <translation>&amp;Imprimir</translation>
    </message>
    <message>
        <source>&amp;View</source>
        <translation>&amp;Ver</translation>
    </message>
    <message>
        <source>&amp;Help</source>
        <translation>A&amp;yuda</translation>
    </message>
    <message>
        <source>New Project</source>
        <translation>Proyecto nuevo</translation>
    </message>
    <message>
        <source>Save Project</source>
        <translation>Guardar proyecto</translation>
    </message>
    <message>
        <source>Load File...</source>
        <translation>Cargar archivo...</translation>
    </message>
    <message>
        <source>Save As...</source>
        <translation>Guardar como...</translation>
    </message>
    <message>
        <source>Examples</source>
        <translation>Ejemplos</translation>
    </message>
    <message>
        <source>Recent Files</source>
        <translation>Archivos recientes</translation>
    </message>
    <message>
        <source>Clear recent files</source>
        <translation>Borrar archivos recientes</translation>
    </message>
    <message>
        <source>Quit</source>
        <translation>Salir</translation>
    </message>
    <message>
        <source>Undo</source>
        <translation>Deshacer</translation>
    </message>
    <message>
        <source>Redo</source>
        <translation>Rehacer</translation>
    </message>
    <message>
        <source>Empty Undo-Stack</source>
        <translation>Vaciar historial de deshacer</translation>
    </message>
    <message>
        <source>Select All</source>
        <translation>Seleccionar todo</translation>
    </message>
    <message>
        <source>Duplicate</source>
        <translation>Duplicar</translation>
    </message>
    <message>
        <source>Delete</source>
        <translation>Eliminar</translation>
    </message>
    <message>
        <source>Auto Layout All</source>
        <translation>Distribuir todo automáticamente</translation>
    </message>
    <message>
        <source>Mirror Models</source>
        <translation>Reflejar modelos</translation>
    </message>
    <message>
        <source>Mirror X</source>
        <translation>Reflejar X</translation>
    </message>
    <message>
        <source>Mirror Y</source>
        <translation>Reflejar Y</translation>
    </message>
    <message>
        <source>Mirror Z</source>
        <translation>Reflejar Z</translation>
    </message>
    <message>
        <source>Repair Models</source>
        <translation>Reparar modelos</translation>
    </message>
    <message>
        <source>Supports</source>
        <translation>Soportes</translation>
    </message>
    <message>
        <source>Leading Hole</source>
        <translation>Orificio de drenaje</translation>
    </message>
    <message>
        <source>Extract Shell</source>
        <translation>Extraer carcasa</translation>
    </message>
    <message>
        <source>Multi-Stacking</source>
        <translation>Apilamiento múltiple</translation>
    </message>
    <message>
        <source>Disconnect</source>
        <translation>Desconectar</translation>
    </message>
    <message>
        <source>Machine Type</source>
        <translation>Tipo de máquina</translation>
    </message>
    <message>
        <source>Perspective</source>
        <translation>Perspectiva</translation>
    </message>
    <message>
        <source>Orthographic</source>
        <translation>Ortográfica</translation>
    </message>
    <message>
        <source>Home View</source>
        <translation>Vista inicial</translation>
    </message>
    <message>
        <source>Top View</source>
        <translation>Vista superior</translation>
    </message>
    <message>
        <source>Bottom View</source>
        <translation>Vista inferior</translation>
    </message>
    <message>
        <source>Left View</source>
        <translation>Vista izquierda</translation>
    </message>
    <message>
        <source>Right View</source>
        <translation>Vista derecha</translation>
    </message>
    <message>
        <source>Front View</source>
        <translation>Vista frontal</translation>
    </message>
    <message>
        <source>Back View</source>
        <translation>Vista posterior</translation>
    </message>
    <message>
        <source>Show Model Outline</source>
        <translation>Mostrar contorno del modelo</translation>
    </message>
    <message>
        <source>Show Model Slice Outline</source>
        <translation>Mostrar contorno de capa del modelo</translation>
    </message>
    <message>
        <source>Show Steep Overhang</source>
        <translation>Mostrar voladizos pronunciados</translation>
    </message>
    <message>
        <source>Show Support Points Only</source>
        <translation>Mostrar solo puntos de soporte</translation>
    </message>
    <message>
        <source>Enable/Disable</source>
        <translation>Activar/Desactivar</translation>
    </message>
    <message>
        <source>Set Overhang Threshold</source>
        <translation>Definir umbral de voladizo</translation>
    </message>
    <message>
        <source>Help Contents</source>
        <translation>Contenido de la ayuda</translation>
    </message>
    <message>
        <source>First Run Wizard</source>
        <translation>Asistente de primer inicio</translation>
    </message>
    <message>
        <source>Model Sharing</source>
        <translation>Compartir modelos</translation>
    </message>
    <message>
        <source>Load</source>
        <translation>Cargar</translation>
    </message>
    <message>
        <source>View</source>
        <translation>Vista</translation>
    </message>
    <message>
        <source>Move</source>
        <translation>Mover</translation>
    </message>
    <message>
        <source>Rotate</source>
        <translation>Rotar</translation>
    </message>
    <message>
        <source>Scale</source>
        <translation>Escalar</translation>
    </message>
    <message>
        <source>Cut</source>
        <translation>Cortar</translation>
    </message>
    <message>
        <source>Reset</source>
        <translation>Restablecer</translation>
    </message>
    <message>
        <source>On Platform</source>
        <translation>Sobre la plataforma</translation>
    </message>
    <message>
        <source>On Platform Separately</source>
        <translation>Cada uno sobre la plataforma</translation>
    </message>
    <message>
        <source>Center</source>
        <translation>Centrar</translation>
    </message>
    <message>
        <source>Inches-&gt;mm</source>
        <translation>Pulgadas-&gt;mm</translation>
    </message>
    <message>
        <source>mm-&gt;Inches</source>
        <translation>mm-&gt;Pulgadas</translation>
    </message>
    <message>
        <source>Maximun</source>
        <translation>Máximo</translation>
    </message>
    <message>
        <source>Start Cut</source>
        <translation>Iniciar corte</translation>
    </message>
    <message>
        <source>Use Right Extruder</source>
        <translation>Usar extrusor derecho</translation>
    </message>
    <message>
        <source>Use Left Extruder</source>
        <translation>Usar extrusor izquierdo</translation>
    </message>
    <message>
        <source>Abort</source>
        <translation>Abortar</translation>
    </message>
    <message>
        <source>Back</source>
        <translation>Atrás</translation>
    </message>
    <message>
        <source>Add</source>
        <translation>Añadir</translation>
    </message>
    <message>
        <source>Edit</source>
        <translation>Editar</translation>
    </message>
    <message>
        <source>Model Select</source>
        <translation>Selección de modelo</translation>
    </message>
    <message>
        <source>Auto Supports</source>
        <translation>Soportes automáticos</translation>
    </message>
    <message>
        <source>Clear Supports</source>
        <translation>Borrar soportes</translation>
    </message>
    <message>
        <source>Split Holes</source>
        <translation>Perforar orificios</translation>
    </message>
    <message>
        <source>Clear Holes</source>
        <translation>Borrar orificios</translation>
    </message>
    <message>
        <source>Layer Operators</source>
        <translation>Editar niveles</translation>
    </message>
    <message>
        <source>Brackets Options</source>
        <translation>Opciones de base</translation>
    </message>
    <message>
        <source>Clear Posts</source>
        <translation>Borrar pilares</translation>
    </message>
    <message>
        <source>Add/Delete</source>
        <translation>Añadir/Eliminar</translation>
    </message>
    <message>
        <source>Done</source>
        <translation>Hecho</translation>
    </message>
    <message>
        <source>Repair model</source>
        <translation>Reparar el modelo</translation>
    </message>
    <message>
        <source>Delete model</source>
        <translation>Eliminar el modelo</translation>
    </message>
    <message>
        <source>Ignore</source>
        <translation>Ignorar</translation>
    </message>
    <message>
        <source>Save As New</source>
        <translation>Guardar como nuevo</translation>
    </message>
    <message>
        <source>Remove</source>
        <translation>Quitar</translation>
    </message>
    <message>
        <source>Save Configuration</source>
        <translation>Guardar configuración</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Cancelar</translation>
    </message>
    <message>
        <source>Connect</source>
        <translation>Conectar</translation>
    </message>
    <message>
        <source>Continue</source>
        <translation>Continuar</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>Aceptar</translation>
    </message>
    <message>
        <source>Rescan</source>
        <translation>Volver a buscar</translation>
    </message>
    <message>
        <source>Restore Defaults</source>
        <translation>Restaurar valores predeterminados</translation>
    </message>
    <message>
        <source>Skip This Version</source>
        <translation>Omitir esta versión</translation>
    </message>
    <message>
        <source>Submit</source>
        <translation>Enviar</translation>
    </message>
    <message>
        <source>More Options &gt;&gt;</source>
        <translation>Más opciones &gt;&gt;</translation>
    </message>
    <message>
        <source>Draw With Mouse</source>
        <translation>Dibujar con el ratón</translation>
    </message>
    <message>
        <source>Plane X</source>
        <translation>Plano X</translation>
    </message>
    <message>
        <source>Plane Y</source>
        <translation>Plano Y</translation>
    </message>
    <message>
        <source>Plane Z</source>
        <translation>Plano Z</translation>
    </message>
    <message>
        <source>Keep parts in place</source>
        <translation>Mantener las piezas en su sitio</translation>
    </message>
    <message>
        <source>Estimated Print Time</source>
        <translation>Tiempo de impresión estimado</translation>
    </message>
    <message>
        <source>Estimated Material</source>
        <translation>Material estimado</translation>
    </message>
    <message>
        <source>Hours</source>
        <translation>Horas</translation>
    </message>
    <message>
        <source>Minutes</source>
        <translation>Minutos</translation>
    </message>
    <message>
        <source>Millilitre</source>
        <translation>Mililitros</translation>
    </message>
    <message>
        <source>Machine Status</source>
        <translation>Estado de la máquina</translation>
    </message>
    <message>
        <source>Ready</source>
        <translation>Lista</translation>
    </message>
    <message>
        <source>Busy</source>
        <translation>Ocupada</translation>
    </message>
    <message>
        <source>Preheat</source>
        <translation>Precalentando</translation>
    </message>
    <message>
        <source>Printing</source>
        <translation>Imprimiendo</translation>
    </message>
    <message>
        <source>Paused</source>
        <translation>En pausa</translation>
    </message>
    <message>
        <source>Homing</source>
        <translation>Volviendo al origen</translation>
    </message>
    <message>
        <source>Print Progress</source>
        <translation>Progreso de impresión</translation>
    </message>
    <message>
        <source>Print Controls</source>
        <translation>Controles de impresión</translation>
    </message>
    <message>
        <source>Pause</source>
        <translation>Pausa</translation>
    </message>
    <message>
        <source>Cutting model...</source>
        <translation>Cortando el modelo...</translation>
    </message>
    <message>
        <source>Spliting holes...</source>
        <translation>Perforando orificios...</translation>
    </message>
    <message>
        <source>Generating support structures...</source>
        <translation>Generando estructuras de soporte...</translation>
    </message>
    <message>
        <source>Preprocessing for adding supports...</source>
        <translation>Preparando la adición de soportes...</translation>
    </message>
    <message>
        <source>Extracting shells of selected models...</source>
        <translation>Extrayendo carcasas de los modelos seleccionados...</translation>
    </message>
    <message>
        <source>Loading file</source>
        <translation>Cargando archivo</translation>
    </message>
    <message>
        <source>Saving file</source>
        <translation>Guardando archivo</translation>
    </message>
    <message>
        <source>Streaming printing file...</source>
        <translation>Transfiriendo archivo de impresión...</translation>
    </message>
    <message>
        <source>Slicing model...</source>
        <translation>Laminando el modelo...</translation>
    </message>
    <message>
        <source>Repairing model...</source>
        <translation>Reparando el modelo...</translation>
    </message>
    <message>
        <source>Connect Mode</source>
        <translation>Modo de conexión</translation>
    </message>
    <message>
        <source>Select Machine</source>
        <translation>Seleccionar máquina</translation>
    </message>
    <message>
        <source>Select Serial</source>
        <translation>Seleccionar puerto serie</translation>
    </message>
    <message>
        <source>IP Address (port)</source>
        <translation>Dirección IP (puerto)</translation>
    </message>
    <message>
        <source>Ethernet</source>
        <translation>Ethernet</translation>
    </message>
    <message>
        <source>I want to</source>
        <translation>Quiero</translation>
    </message>
    <message>
        <source>Preview</source>
        <translation>Vista previa</translation>
    </message>
    <message>
        <source>Print When Slice Done</source>
        <translation>Imprimir al terminar el laminado</translation>
    </message>
    <message>
        <source>Material Type</source>
        <translation>Tipo de material</translation>
    </message>
    <message>
        <source>Operation</source>
        <translation>Operación</translation>
    </message>
    <message>
        <source>Enter a name for the new material</source>
        <translation>Introduzca un nombre para el material nuevo</translation>
    </message>
    <message>
        <source>Layer Height</source>
        <translation>Altura de capa</translation>
    </message>
    <message>
        <source>Exposure Time</source>
        <translation>Tiempo de exposición</translation>
    </message>
    <message>
        <source>Base Time</source>
        <translation>Tiempo de base</translation>
    </message>
    <message>
        <source>Attach Layer</source>
        <translation>Capas de adhesión</translation>
    </message>
    <message>
        <source>Attach Time</source>
        <translation>Tiempo de adhesión</translation>
    </message>
    <message>
        <source>Gradual Time Layers</source>
        <translation>Capas de transición</translation>
    </message>
    <message>
        <source>Size Adjust</source>
        <translation>Ajuste de tamaño</translation>
    </message>
    <message>
        <source>X Adjust</source>
        <translation>Ajuste X</translation>
    </message>
    <message>
        <source>Y Adjust</source>
        <translation>Ajuste Y</translation>
    </message>
    <message>
        <source>Outline Compensation</source>
        <translation>Compensación de contorno</translation>
    </message>
    <message>
        <source>Infill</source>
        <translation>Relleno</translation>
    </message>
    <message>
        <source>Fill Density</source>
        <translation>Densidad de relleno</translation>
    </message>
    <message>
        <source>Shell Thickness</source>
        <translation>Grosor de carcasa</translation>
    </message>
    <message>
        <source>Infill Thickness</source>
        <translation>Grosor del relleno</translation>
    </message>
    <message>
        <source>Hollow Base</source>
        <translation>Base hueca</translation>
    </message>
    <message>
        <source>Light Intensity</source>
        <translation>Intensidad de luz</translation>
    </message>
    <message>
        <source>Raft</source>
        <translation>Balsa</translation>
    </message>
    <message>
        <source>Mode</source>
        <translation>Modo</translation>
    </message>
    <message>
        <source>Base Mode</source>
        <translation>Modo de base</translation>
    </message>
    <message>
        <source>Bevel Edge</source>
        <translation>Borde biselado</translation>
    </message>
    <message>
        <source>Shape</source>
        <translation>Forma</translation>
    </message>
    <message>
        <source>Rectangle</source>
        <translation>Rectángulo</translation>
    </message>
    <message>
        <source>Projection of Models</source>
        <translation>Proyección de los modelos</translation>
    </message>
    <message>
        <source>Thickness</source>
        <translation>Grosor</translation>
    </message>
    <message>
        <source>Others</source>
        <translation>Otros</translation>
    </message>
    <message>
        <source>Space Between Support And Model</source>
        <translation>Espacio entre soporte y modelo</translation>
    </message>
    <message>
        <source>Supports Type</source>
        <translation>Tipo de soportes</translation>
    </message>
    <message>
        <source>Columnar</source>
        <translation>Columnar</translation>
    </message>
    <message>
        <source>Select Profile</source>
        <translation>Seleccionar perfil</translation>
    </message>
    <message>
        <source>Enter a name for the new profile</source>
        <translation>Introduzca un nombre para el perfil nuevo</translation>
    </message>
    <message>
        <source>General</source>
        <translation>General</translation>
    </message>
    <message>
        <source>Overhang Threshold</source>
        <translation>Umbral de voladizo</translation>
    </message>
    <message>
        <source>Raise Height</source>
        <translation>Altura de elevación</translation>
    </message>
    <message>
        <source>Cross Connection</source>
        <translation>Conexión cruzada</translation>
    </message>
    <message>
        <source>Y-shaped Connection</source>
        <translation>Conexión en Y</translation>
    </message>
    <message>
        <source>Post Size</source>
        <translation>Tamaño de pilar</translation>
    </message>
    <message>
        <source>Tip Diameter</source>
        <translation>Diámetro de punta</translation>
    </message>
    <message>
        <source>Tip Angle</source>
        <translation>Ángulo de punta</translation>
    </message>
    <message>
        <source>Post Diameter</source>
        <translation>Diámetro de pilar</translation>
    </message>
    <message>
        <source>Post Space</source>
        <translation>Separación de pilares</translation>
    </message>
    <message>
        <source>Base Diameter</source>
        <translation>Diámetro de base</translation>
    </message>
    <message>
        <source>Base Height</source>
        <translation>Altura de base</translation>
    </message>
    <message>
        <source>Trunk Size</source>
        <translation>Tamaño de tronco</translation>
    </message>
    <message>
        <source>Trunk Diameter</source>
        <translation>Diámetro de tronco</translation>
    </message>
    <message>
        <source>Trunk Base Diameter</source>
        <translation>Diámetro de base del tronco</translation>
    </message>
    <message>
        <source>Trunk Base Height</source>
        <translation>Altura de base del tronco</translation>
    </message>
    <message>
        <source>Enable Tip Ball</source>
        <translation>Activar bola en la punta</translation>
    </message>
    <message>
        <source>Enable</source>
        <translation>Activar</translation>
    </message>
    <message>
        <source>Disable</source>
        <translation>Desactivar</translation>
    </message>
    <message>
        <source>Tip Ball Diameter</source>
        <translation>Diámetro de la bola</translation>
    </message>
    <message>
        <source>Bottom Support Only</source>
        <translation>Solo soportes inferiores</translation>
    </message>
    <message>
        <source>Bottom Thickness</source>
        <translation>Grosor inferior</translation>
    </message>
    <message>
        <source>Exterior Only</source>
        <translation>Solo exterior</translation>
    </message>
    <message>
        <source>&lt;different values&gt;</source>
        <translation>&lt;valores distintos&gt;</translation>
    </message>
    <message>
        <source>Platform</source>
        <translation>Plataforma</translation>
    </message>
    <message>
        <source>Platform Height</source>
        <translation>Altura de plataforma</translation>
    </message>
    <message>
        <source>Platform Thickness</source>
        <translation>Grosor de plataforma</translation>
    </message>
    <message>
        <source>Platform Shape</source>
        <translation>Forma de plataforma</translation>
    </message>
    <message>
        <source>Hexgon Hollow</source>
        <translation>Hexágono hueco</translation>
    </message>
    <message>
        <source>Solid</source>
        <translation>Sólido</translation>
    </message>
    <message>
        <source>Post</source>
        <translation>Pilar</translation>
    </message>
    <message>
        <source>Top Diameter</source>
        <translation>Diámetro superior</translation>
    </message>
    <message>
        <source>Top Height</source>
        <translation>Altura superior</translation>
    </message>
    <message>
        <source>Bottom Diameter</source>
        <translation>Diámetro inferior</translation>
    </message>
    <message>
        <source>Bottom Height</source>
        <translation>Altura inferior</translation>
    </message>
    <message>
        <source>Cylinder</source>
        <translation>Cilindro</translation>
    </message>
    <message>
        <source>Frustum</source>
        <translation>Tronco de cono</translation>
    </message>
    <message>
        <source>Cuboid</source>
        <translation>Cuboide</translation>
    </message>
    <message>
        <source>Hole Depth</source>
        <translation>Profundidad del orificio</translation>
    </message>
    <message>
        <source>Hole Diameter</source>
        <translation>Diámetro del orificio</translation>
    </message>
    <message>
        <source>Hole Size</source>
        <translation>Tamaño del orificio</translation>
    </message>
    <message>
        <source>Restrict Hole Direction</source>
        <translation>Restringir dirección del orificio</translation>
    </message>
    <message>
        <source>Hole Direction</source>
        <translation>Dirección del orificio</translation>
    </message>
    <message>
        <source>Not Restricted</source>
        <translation>Sin restricción</translation>
    </message>
    <message>
        <source>Vertical</source>
        <translation>Vertical</translation>
    </message>
    <message>
        <source>Horizontal</source>
        <translation>Horizontal</translation>
    </message>
    <message>
        <source>X-Axis</source>
        <translation>Eje X</translation>
    </message>
    <message>
        <source>Y-Axis</source>
        <translation>Eje Y</translation>
    </message>
    <message>
        <source>Precision</source>
        <translation>Precisión</translation>
    </message>
    <message>
        <source>Add New Layer</source>
        <translation>Añadir nivel nuevo</translation>
    </message>
    <message>
        <source>Delete Current Layer</source>
        <translation>Eliminar nivel actual</translation>
    </message>
    <message>
        <source>Copy Current Layer</source>
        <translation>Copiar nivel actual</translation>
    </message>
    <message>
        <source>Add/Delete Layer Height</source>
        <translation>Añadir/eliminar altura de capa</translation>
    </message>
    <message>
        <source>Add Layer Height</source>
        <translation>Añadir altura de capa</translation>
    </message>
    <message>
        <source>Delete Layer Height</source>
        <translation>Eliminar altura de capa</translation>
    </message>
    <message>
        <source>Auto layout newly-imported model</source>
        <translation>Distribuir automáticamente los modelos importados</translation>
    </message>
    <message>
        <source>Check for Updates after start up</source>
        <translation>Buscar actualizaciones al iniciar</translation>
    </message>
    <message>
        <source>Yes</source>
        <translation>Sí</translation>
    </message>
    <message>
        <source>No</source>
        <translation>No</translation>
    </message>
    <message>
        <source>Font Size</source>
        <translation>Tamaño de fuente</translation>
    </message>
    <message>
        <source>Language</source>
        <translation>Idioma</translation>
    </message>
    <message>
        <source>Large</source>
        <translation>Grande</translation>
    </message>
    <message>
        <source>Middle</source>
        <translation>Mediano</translation>
    </message>
    <message>
        <source>Small</source>
        <translation>Pequeño</translation>
    </message>
    <message>
        <source>Version</source>
        <translation>Versión</translation>
    </message>
    <message>
        <source>Bits</source>
        <translation>bits</translation>
    </message>
    <message>
        <source>Free software under the GNU General Public License, version 3 or later.</source>
        <translation>Software libre bajo la Licencia Pública General de GNU, versión 3 o posterior.</translation>
    </message>
    <message>
        <source>Change Logs</source>
        <translation>Registro de cambios</translation>
    </message>
    <message>
        <source>Title</source>
        <translation>Título</translation>
    </message>
    <message>
        <source>Suggestion</source>
        <translation>Sugerencia</translation>
    </message>
    <message>
        <source>Problem</source>
        <translation>Problema</translation>
    </message>
    <message>
        <source>Feedback Content</source>
        <translation>Contenido del comentario</translation>
    </message>
    <message>
        <source>Attachments</source>
        <translation>Adjuntos</translation>
    </message>
    <message>
        <source>Send log files</source>
        <translation>Enviar archivos de registro</translation>
    </message>
    <message>
        <source>Your Email</source>
        <translation>Su correo electrónico</translation>
    </message>
    <message>
        <source>Choose attached files</source>
        <translation>Elegir archivos adjuntos</translation>
    </message>
    <message>
        <source>Sending feedback now...</source>
        <translation>Enviando comentarios...</translation>
    </message>
    <message>
        <source>Checking network connection...</source>
        <translation>Comprobando la conexión de red...</translation>
    </message>
    <message>
        <source>Quorane user support, at your service.</source>
        <translation>El soporte de Quorane, a su servicio.</translation>
    </message>
    <message>
        <source>Website</source>
        <translation>Sitio web</translation>
    </message>
    <message>
        <source>Email</source>
        <translation>Correo electrónico</translation>
    </message>
    <message>
        <source>Telephone</source>
        <translation>Teléfono</translation>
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
        <translation>Quorane Impresión 3D</translation>
    </message>
    <message>
        <source>Checking for Updates...</source>
        <translation>Buscando actualizaciones...</translation>
    </message>
    <message>
        <source>Don&apos;t show this message again</source>
        <translation>No volver a mostrar este mensaje</translation>
    </message>
    <message>
        <source>Please select the machine type first. You can change the machine type via [Print]-&gt;[Machine Type] on the menu bar.</source>
        <translation>Seleccione primero el tipo de máquina. Puede cambiarlo en [Imprimir]-&gt;[Tipo de máquina] de la barra de menús.</translation>
    </message>
    <message>
        <source>No Models Selected, Select a Model to Edit It.</source>
        <translation>Ningún modelo seleccionado. Seleccione un modelo para editarlo.</translation>
    </message>
    <message>
        <source>Surface to Platform</source>
        <translation>Cara sobre la plataforma</translation>
    </message>
    <message>
        <source>Rotate Separately</source>
        <translation>Rotar por separado</translation>
    </message>
    <message>
        <source>Space Between Models</source>
        <translation>Espacio entre modelos</translation>
    </message>
    <message>
        <source>Place taller models in the middle</source>
        <translation>Colocar los modelos más altos en el centro</translation>
    </message>
    <message>
        <source>Uniform Scaling</source>
        <translation>Escala uniforme</translation>
    </message>
    <message>
        <source>Something went wrong during generating supports!</source>
        <translation>¡Se produjo un error al generar los soportes!</translation>
    </message>
    <message>
        <source>An error occurred while accessing the server.</source>
        <translation>Se produjo un error al acceder al servidor.</translation>
    </message>
    <message>
        <source>Once cleared, you cannot undo or redo the previous steps. Are you sure to clear undo stack?</source>
        <translation>Una vez vaciado, no podrá deshacer ni rehacer los pasos anteriores. ¿Seguro que desea vaciar el historial de deshacer?</translation>
    </message>
    <message>
        <source>Do you want to abort printing?</source>
        <translation>¿Desea abortar la impresión?</translation>
    </message>
    <message>
        <source>Saving file task is in progress, do you want to abort it?</source>
        <translation>Se está guardando el archivo. ¿Desea abortarlo?</translation>
    </message>
    <message>
        <source>Slice task is in progress, do you want to abort it?</source>
        <translation>El laminado está en curso. ¿Desea abortarlo?</translation>
    </message>
    <message>
        <source>Print task is in progress, do you want to abort it?</source>
        <translation>La impresión está en curso. ¿Desea abortarla?</translation>
    </message>
    <message>
        <source>Do you want to disconnect machine?</source>
        <translation>¿Desea desconectar la máquina?</translation>
    </message>
    <message>
        <source>If the model with supports or holes extracts shell successfully, the supports and holes will be removed. Are you sure you would do that?</source>
        <translation>Si se extrae la carcasa de un modelo con soportes u orificios, se eliminarán los soportes y los orificios. ¿Seguro que desea hacerlo?</translation>
    </message>
    <message>
        <source>The file %1 already exists. Do you want to overwrite it?</source>
        <translation>El archivo %1 ya existe. ¿Desea sobrescribirlo?</translation>
    </message>
    <message>
        <source>If the model with holes information is saved as %1, the part will be saved without the holes information. Are you sure you would do that?</source>
        <translation>Si el modelo con orificios se guarda como %1, se guardará sin la información de los orificios. ¿Seguro que desea hacerlo?</translation>
    </message>
    <message>
        <source>If the model with supports is saved as %1, Quendralix will not able to distinguish between the original model and the support after being reloaded, which may decrease the printing quality. Are you sure you would do that?</source>
        <translation>Si el modelo con soportes se guarda como %1, Quendralix no podrá distinguir entre el modelo original y los soportes al volver a cargarlo, lo que puede reducir la calidad de impresión. ¿Seguro que desea hacerlo?</translation>
    </message>
    <message>
        <source>Auto Supports will delete current supports, sure to continue?</source>
        <translation>Los soportes automáticos eliminarán los soportes actuales. ¿Desea continuar?</translation>
    </message>
    <message>
        <source>Are you Sure to remove material &quot;%1&quot;?</source>
        <translation>¿Seguro que desea quitar el material «%1»?</translation>
    </message>
    <message>
        <source>Are you Sure to remove profile &quot;%1&quot;?</source>
        <translation>¿Seguro que desea quitar el perfil «%1»?</translation>
    </message>
    <message>
        <source>Network error!</source>
        <translation>¡Error de red!</translation>
    </message>
    <message>
        <source>Connect failed!</source>
        <translation>¡Error de conexión!</translation>
    </message>
    <message>
        <source>Something went wrong during Cutting model!</source>
        <translation>¡Se produjo un error al cortar el modelo!</translation>
    </message>
    <message>
        <source>The name length of %1 reaches the 36-byte limit, please shorten the length and reload the file before printing.</source>
        <translation>El nombre de %1 alcanza el límite de 36 bytes. Acórtelo y vuelva a cargar el archivo antes de imprimir.</translation>
    </message>
    <message>
        <source>The file name is over 36 bytes to send to 3D printer by USB or Wi-Fi connection. shorten the name to %1?</source>
        <translation>El nombre del archivo supera los 36 bytes permitidos para enviarlo a la impresora 3D por USB o Wi-Fi. ¿Acortarlo a %1?</translation>
    </message>
    <message>
        <source>The printing file is out of the print range, the printer cannot print it. </source>
        <translation>El archivo de impresión está fuera del área de impresión; la impresora no puede imprimirlo.</translation>
    </message>
    <message>
        <source>Invalid material name entered.</source>
        <translation>Nombre de material no válido.</translation>
    </message>
    <message>
        <source>Invalid profile name entered.</source>
        <translation>Nombre de perfil no válido.</translation>
    </message>
    <message>
        <source>Load file failed</source>
        <translation>Error al cargar el archivo</translation>
    </message>
    <message>
        <source>Not support open multiple files once a time, except that file type is STL or OBJ or 3MF or SLC.</source>
        <translation>No se pueden abrir varios archivos a la vez, salvo que sean STL, OBJ, 3MF o SLC.</translation>
    </message>
    <message>
        <source>Machine is busy, pending...</source>
        <translation>La máquina está ocupada, en espera...</translation>
    </message>
    <message>
        <source>Somthing went wrong during Spliting Holes!</source>
        <translation>¡Se produjo un error al perforar los orificios!</translation>
    </message>
    <message>
        <source>A material with this name already exists.</source>
        <translation>Ya existe un material con este nombre.</translation>
    </message>
    <message>
        <source>Errors has occured to the model. You can</source>
        <translation>El modelo contiene errores. Puede</translation>
    </message>
    <message>
        <source>Model is out of print maximum size after size adjusting , do you want to continue slicing?</source>
        <translation>Tras el ajuste de tamaño, el modelo supera el tamaño máximo de impresión. ¿Desea continuar con el laminado?</translation>
    </message>
    <message>
        <source>This model is off the platform, do you want to put it on the platform?</source>
        <translation>Este modelo no está sobre la plataforma. ¿Desea colocarlo sobre ella?</translation>
    </message>
    <message>
        <source>Models are off the platform, do you want to continue slicing?</source>
        <translation>Hay modelos fuera de la plataforma. ¿Desea continuar con el laminado?</translation>
    </message>
    <message>
        <source>Over-heighted after adding raft, are you sure to continue slicing?</source>
        <translation>Con la balsa se supera la altura máxima. ¿Seguro que desea continuar con el laminado?</translation>
    </message>
    <message>
        <source>No available cut plane. Draw a plane with your mouse first and then use the Cut function.</source>
        <translation>No hay ningún plano de corte. Dibuje primero un plano con el ratón y después use la función Cortar.</translation>
    </message>
    <message>
        <source>No machine available.</source>
        <translation>No hay ninguna máquina disponible.</translation>
    </message>
    <message>
        <source>File missing or can&apos;t find any application to open the %1 file.</source>
        <translation>Falta el archivo o no hay ninguna aplicación para abrir el archivo %1.</translation>
    </message>
    <message>
        <source>Out of memory!</source>
        <translation>¡Memoria insuficiente!</translation>
    </message>
    <message>
        <source>Out of memory! You can have a try by clicking [Edit]--[Clear Undo-Stack] to release memory.</source>
        <translation>¡Memoria insuficiente! Pruebe [Editar]--[Vaciar historial de deshacer] para liberar memoria.</translation>
    </message>
    <message>
        <source>A profile with this name already exists.</source>
        <translation>Ya existe un perfil con este nombre.</translation>
    </message>
    <message>
        <source>Whether to delete the added support before supporting automatically?</source>
        <translation>¿Eliminar los soportes añadidos antes de generar los automáticos?</translation>
    </message>
    <message>
        <source>Save changes to this file before closing?</source>
        <translation>¿Guardar los cambios de este archivo antes de cerrar?</translation>
    </message>
    <message>
        <source>Save supports to this file now?</source>
        <translation>¿Guardar ahora los soportes en este archivo?</translation>
    </message>
    <message>
        <source>The model has been repaired.</source>
        <translation>El modelo se ha reparado.</translation>
    </message>
    <message>
        <source>An error occurs when preprocessing for adding supports.</source>
        <translation>Se produjo un error al preparar la adición de soportes.</translation>
    </message>
    <message>
        <source>An error occurs when extracting shells of selected models.</source>
        <translation>Se produjo un error al extraer las carcasas de los modelos seleccionados.</translation>
    </message>
    <message>
        <source>Failed to remove file %1. Try again with a different file name.</source>
        <translation>No se pudo quitar el archivo %1. Inténtelo con otro nombre de archivo.</translation>
    </message>
    <message>
        <source>Something went wrong during repairing model!</source>
        <translation>¡Se produjo un error al reparar el modelo!</translation>
    </message>
    <message>
        <source>Save file failed</source>
        <translation>Error al guardar el archivo</translation>
    </message>
    <message>
        <source>There&apos;s nothing in scene, load a model and click Print again.</source>
        <translation>La escena está vacía. Cargue un modelo y vuelva a hacer clic en Imprimir.</translation>
    </message>
    <message>
        <source>Something went wrong during sending printing file!</source>
        <translation>¡Se produjo un error al enviar el archivo de impresión!</translation>
    </message>
    <message>
        <source>Something went wrong during slicing!</source>
        <translation>¡Se produjo un error durante el laminado!</translation>
    </message>
    <message>
        <source>You are running the latest version of Quendralix.</source>
        <translation>Está usando la versión más reciente de Quendralix.</translation>
    </message>
    <message>
        <source>A new version of Quendralix is available, would you like to download?</source>
        <translation>Hay una nueva versión de Quendralix disponible. ¿Desea descargarla?</translation>
    </message>
    <message>
        <source>Support structures generation finished.</source>
        <translation>Generación de estructuras de soporte finalizada.</translation>
    </message>
    <message>
        <source>Last task is in progress, pending...</source>
        <translation>La tarea anterior está en curso, en espera...</translation>
    </message>
    <message>
        <source>Printer&apos;s TF card is out of space.</source>
        <translation>La tarjeta TF de la impresora está llena.</translation>
    </message>
    <message>
        <source>Unknown error!</source>
        <translation>¡Error desconocido!</translation>
    </message>
    <message>
        <source>The VGA card can only support old versions of OpenGL. You are suggested updating the driver so that it can support OpenGL 2.1 or above.</source>
        <translation>La tarjeta gráfica solo admite versiones antiguas de OpenGL. Se recomienda actualizar el controlador para que admita OpenGL 2.1 o superior.</translation>
    </message>
    <message>
        <source>Modle with supports cannot support function of Surface to Platform.</source>
        <translation>La función Cara sobre la plataforma no está disponible para un modelo con soportes.</translation>
    </message>
    <message>
        <source>Shell extraction succeed!</source>
        <translation>¡Carcasa extraída correctamente!</translation>
    </message>
    <message>
        <source>The parameter of &quot;Raise Height&quot; has been modified. The existing support needs to be deleted before supporting automatically. Do you want to continue?</source>
        <translation>Se ha modificado el parámetro «Altura de elevación». Los soportes existentes deben eliminarse antes de generar los automáticos. ¿Desea continuar?</translation>
    </message>
    <message>
        <source>Feedback title can not be blank.</source>
        <translation>El título del comentario no puede estar vacío.</translation>
    </message>
    <message>
        <source>Feedback content can not be blank.</source>
        <translation>El contenido del comentario no puede estar vacío.</translation>
    </message>
    <message>
        <source>Feedback title is too long, can not exceed %1 byte.</source>
        <translation>El título del comentario es demasiado largo: no puede superar %1 bytes.</translation>
    </message>
    <message>
        <source>Feedback content is too long, can not exceed %1 byte.</source>
        <translation>El contenido del comentario es demasiado largo: no puede superar %1 bytes.</translation>
    </message>
    <message>
        <source>Can not attach more than %1 file.</source>
        <translation>No se pueden adjuntar más de %1 archivos.</translation>
    </message>
    <message>
        <source>Size of attached file can not exceed %1M.</source>
        <translation>El tamaño de los archivos adjuntos no puede superar %1 MB.</translation>
    </message>
    <message>
        <source>Errors occurred while sending feedback.</source>
        <translation>Se produjeron errores al enviar los comentarios.</translation>
    </message>
    <message>
        <source>Thank you for your valuable suggestion, we will make improvements according to your suggestion.</source>
        <translation>Gracias por su valiosa sugerencia; la tendremos en cuenta para mejorar.</translation>
    </message>
    <message>
        <source>Are you sure to terminate sending feedback?</source>
        <translation>¿Seguro que desea interrumpir el envío de comentarios?</translation>
    </message>
    <message>
        <source>You can change the machine type via [Print]-&gt;[Machine Type] on the menu bar.</source>
        <translation>Puede cambiar el tipo de máquina en [Imprimir]-&gt;[Tipo de máquina] de la barra de menús.</translation>
    </message>
    <message>
        <source>Double click surface to touch build platform.</source>
        <translation>Haga doble clic en una cara para apoyarla en la plataforma.</translation>
    </message>
    <message>
        <source>Select this option to make each model rotate about its center.</source>
        <translation>Active esta opción para que cada modelo gire alrededor de su centro.</translation>
    </message>
    <message>
        <source>File loaded only in part</source>
        <translation>Archivo cargado solo en parte</translation>
    </message>
    <message>
        <source>The file does not exist.</source>
        <translation>El archivo no existe.</translation>
    </message>
    <message>
        <source>This is a folder, not a file.</source>
        <translation>Esto es una carpeta, no un archivo.</translation>
    </message>
    <message>
        <source>The file is empty.</source>
        <translation>El archivo está vacío.</translation>
    </message>
    <message>
        <source>You have no permission to read this file.</source>
        <translation>No tiene permiso para leer este archivo.</translation>
    </message>
    <message>
        <source>The file cannot be read.</source>
        <translation>No se puede leer el archivo.</translation>
    </message>
    <message>
        <source>The file is damaged: it was cut short and holds %1 of the %2 triangles its header names.</source>
        <translation>El archivo está dañado: se cortó antes de tiempo y contiene %1 de los %2 triángulos que indica su cabecera.</translation>
    </message>
    <message>
        <source>The file is damaged: it was cut short inside a facet; %1 of its %2 facets are whole.</source>
        <translation>El archivo está dañado: se cortó en medio de una faceta; %1 de sus %2 facetas están completas.</translation>
    </message>
    <message>
        <source>The file is damaged: %1 of its %2 triangles name vertices the file does not hold.</source>
        <translation>El archivo está dañado: %1 de sus %2 triángulos hacen referencia a vértices que el archivo no contiene.</translation>
    </message>
    <message>
        <source>The 3MF package cannot be read: %1</source>
        <translation>No se puede leer el paquete 3MF: %1</translation>
    </message>
    <message>
        <source>The 3MF package lacks its model part %1.</source>
        <translation>Al paquete 3MF le falta su parte de modelo %1.</translation>
    </message>
    <message>
        <source>The 3MF package holds no usable mesh.</source>
        <translation>El paquete 3MF no contiene ninguna malla utilizable.</translation>
    </message>
    <message>
        <source>%1 of its %2 objects hold no usable mesh and were left out.</source>
        <translation>%1 de sus %2 objetos no contienen ninguna malla utilizable y se omitieron.</translation>
    </message>
    <message>
        <source>The file is not in %1 format: it has no valid header.</source>
        <translation>El archivo no está en formato %1: no tiene una cabecera válida.</translation>
    </message>
    <message>
        <source>The file is not in %1 format: it holds no facets.</source>
        <translation>El archivo no está en formato %1: no contiene facetas.</translation>
    </message>
    <message>
        <source>The file is not in %1 format: it holds no vertices.</source>
        <translation>El archivo no está en formato %1: no contiene vértices.</translation>
    </message>
    <message>
        <source>The file is not in %1 format: it holds no faces.</source>
        <translation>El archivo no está en formato %1: no contiene caras.</translation>
    </message>
    <message>
        <source>%1 has no network or USB link to connect to.
First choose a machine type that has one under %2:
%3.</source>
        <translation>%1 no tiene conexión de red ni USB.
Elija primero en %2 un tipo de máquina que la tenga:
%3.</translation>
    </message>
    <message>
        <source>Support structures generation finished, but %1 support points got no support: a pillar from them would pass through the model. They are marked in red while supports are edited; add supports there by hand or turn the model.</source>
        <translation>Se han generado las estructuras de soporte, pero %1 puntos de soporte no recibieron soporte: un pilar desde ellos atravesaría el modelo. Se marcan en rojo mientras se editan los soportes; añada soportes allí a mano o gire el modelo.</translation>
    </message>
</context>
<context>
    <name>gcode</name>
    <message>
        <source>Print</source>
        <translation>Imprimir</translation>
    </message>
</context>
<context>
    <name>material</name>
    <message>
        <source>Quorane Standard Grey</source>
        <translation>Quorane Standard Gris</translation>
    </message>
    <message>
        <source>Quorane Standard White</source>
        <translation>Quorane Standard Blanco</translation>
    </message>
    <message>
        <source>Quorane Standard Transparent</source>
        <translation>Quorane Standard Transparente</translation>
    </message>
    <message>
        <source>Quorane Standard Red</source>
        <translation>Quorane Standard Rojo</translation>
    </message>
    <message>
        <source>Quorane Standard Green</source>
        <translation>Quorane Standard Verde</translation>
    </message>
    <message>
        <source>Quorane Standard Black</source>
        <translation>Quorane Standard Negro</translation>
    </message>
    <message>
        <source>Quorane ABS-like Grey</source>
        <translation>Quorane tipo ABS Gris</translation>
    </message>
    <message>
        <source>Quorane Washable Grey</source>
        <translation>Quorane Lavable con agua Gris</translation>
    </message>
    <message>
        <source>Quorane Washable White</source>
        <translation>Quorane Lavable con agua Blanco</translation>
    </message>
    <message>
        <source>Quorane Washable Beige</source>
        <translation>Quorane Lavable con agua Beige</translation>
    </message>
    <message>
        <source>[Custom Material]</source>
        <translation>[Material personalizado]</translation>
    </message>
</context>
<context>
    <name>raft</name>
    <message>
        <source>Margin</source>
        <translation>Margen</translation>
    </message>
</context>
<context>
    <name>resolution</name>
    <message>
        <source>General</source>
        <translation>General</translation>
    </message>
    <message>
        <source>VOV1200 Dental Cast (Crown &amp; Bridge)</source>
        <translation>VOV1200 Colado dental (corona &amp; puente)</translation>
    </message>
    <message>
        <source>VOV1200 Dental Cast (Partial frame)</source>
        <translation>VOV1200 Colado dental (estructura parcial)</translation>
    </message>
    <message>
        <source>Vazizavod Guide HR</source>
        <translation>Vazizavod Guía HR</translation>
    </message>
    <message>
        <source>Vazizavod Tray HR</source>
        <translation>Vazizavod Cubeta HR</translation>
    </message>
    <message>
        <source>Vazizavod Cast HR</source>
        <translation>Vazizavod Colado HR</translation>
    </message>
    <message>
        <source>Vazizavod Splint HR</source>
        <translation>Vazizavod Férula HR</translation>
    </message>
    <message>
        <source>Vazizavod Temp 385</source>
        <translation>Vazizavod Provisional 385</translation>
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
        <translation>Tras el corte, los nuevos modelos quedan en su posición original
y ya no se desplazan automáticamente.</translation>
    </message>
    <message>
        <source>Unsupported File Type</source>
        <translation>Tipo de archivo no admitido</translation>
    </message>
    <message>
        <source>Hold Ctrl key and click-drag mouse left to add Cross Connection or Inclined Support.</source>
        <translation>Mantenga pulsada Ctrl y arrastre con el botón izquierdo para añadir una conexión cruzada o un soporte inclinado.</translation>
    </message>
    <message>
        <source>Press Ctrl button and mouse left to delete support in region selection.</source>
        <translation>Pulse Ctrl y el botón izquierdo para eliminar los soportes de una zona seleccionada.</translation>
    </message>
    <message>
        <source>Click mouse left to select supports need editing (hold Ctrl to do multi selection),
click mouse right to edit selected supports.</source>
        <translation>Clic izquierdo para seleccionar los soportes que editar (Ctrl para selección múltiple),
clic derecho para editar los soportes seleccionados.</translation>
    </message>
    <message>
        <source>Only add Auto Supports or do Clear Supports to the selected model.</source>
        <translation>Añadir soportes automáticos o borrar soportes solo en el modelo seleccionado.</translation>
    </message>
    <message>
        <source>Used to ensure areas for generating supports on the model surface,
when value is higher, smaller angles of model surface in vertical
direction would not add supports.</source>
        <translation>Determina las zonas de la superficie del modelo que reciben soportes.
Cuanto mayor es el valor, más caras con poco ángulo respecto a la vertical
quedan sin soportes.</translation>
    </message>
    <message>
        <source>The diameter size of support and model contact part. The bigger
diameter the stronger support, and the harder to remove.</source>
        <translation>Diámetro de la zona de contacto entre soporte y modelo. Cuanto mayor
es el diámetro, más fuerte es el soporte y más difícil de retirar.</translation>
    </message>
    <message>
        <source>The angle between tip slope and the vertical direction, a smaller
angle makes a longer tip.</source>
        <translation>Ángulo entre la pendiente de la punta y la vertical; un ángulo
menor da una punta más larga.</translation>
    </message>
    <message>
        <source>The diameter of support post, the larger the diameter of supporting
the stronger it will be, the more difficult to remove.</source>
        <translation>Diámetro del pilar de soporte; cuanto mayor es el diámetro, más
fuerte es el soporte y más difícil de retirar.</translation>
    </message>
    <message>
        <source>The diameter of the bottom post, the larger the base diameter the
easier supports stick to the built plate, the more difficult to remove.</source>
        <translation>Diámetro de la base del pilar; cuanto mayor es, mejor se adhieren
los soportes a la plataforma y más difícil es retirarlos.</translation>
    </message>
    <message>
        <source>The height of the support at the bottom of the bold part, the higher the
base height, the stronger support bottom, the more difficult to remove.</source>
        <translation>Altura de la parte gruesa en la base del soporte; cuanto más alta es la base,
más fuerte es el pie del soporte y más difícil de retirar.</translation>
    </message>
    <message>
        <source>The spacing among posts, the smaller the value the closer the posts.</source>
        <translation>Separación entre pilares; cuanto menor es el valor, más juntos están.</translation>
    </message>
    <message>
        <source>Put the model to the entered Raise Height, then generate Auto Supports.
0 means not changing model position.</source>
        <translation>Eleva el modelo a la altura indicada y luego genera los soportes automáticos.
0 significa que no se cambia la posición del modelo.</translation>
    </message>
    <message>
        <source>Connect the adjacent supports with a slash to get a stronger and more stable effect.</source>
        <translation>Une los soportes contiguos con una barra diagonal para mayor resistencia y estabilidad.</translation>
    </message>
    <message>
        <source>Connect part of support points with two supports nearby, no more independent
supports exist, thus reducing inner support and saving filament.</source>
        <translation>Une puntos de soporte con dos soportes cercanos, sin soportes aislados,
lo que reduce los soportes interiores y ahorra material.</translation>
    </message>
    <message>
        <source>Add a sphere ball at the end of support where support has contact with
model, making it more solid to connect support and model.</source>
        <translation>Añade una bola en el extremo del soporte que toca el modelo,
para una unión más firme entre soporte y modelo.</translation>
    </message>
    <message>
        <source>Bigger size in ball diameter make it more solid to connect support and
model but harder to remove the ball support after printing.</source>
        <translation>Una bola de mayor diámetro une con más firmeza soporte y modelo,
pero cuesta más retirarla tras la impresión.</translation>
    </message>
    <message>
        <source>Only generate supports automatically at the bottom of the model.</source>
        <translation>Genera soportes automáticos solo en la parte inferior del modelo.</translation>
    </message>
    <message>
        <source>Determine which parts of model belong to the bottom, in which thickness
range will generate Auto Supports.</source>
        <translation>Determina qué partes del modelo pertenecen a la base: en este rango
de grosor se generan los soportes automáticos.</translation>
    </message>
    <message>
        <source>Generate supports which can contact with build plate only.</source>
        <translation>Genera solo soportes que se apoyan en la plataforma.</translation>
    </message>
    <message>
        <source>Setting variable layer height and ratio in specified Z-axis height, which all can be modified
by right click the model layer height column and add or delete variable layer height.</source>
        <translation>Define la altura de capa variable y su proporción a una altura Z indicada; todo se puede modificar
haciendo clic derecho en la columna de alturas de capa del modelo para añadir o eliminar alturas variables.</translation>
    </message>
    <message>
        <source>Set the ratio of the variable layer height relative to the base layer height,
which is set in the Expert Mode dialog box.</source>
        <translation>Proporción de la altura de capa variable respecto a la altura de capa base,
que se define en el cuadro de diálogo del modo experto.</translation>
    </message>
    <message>
        <source>Add setting of variable layer height and ratio in specified model height.</source>
        <translation>Añade una altura de capa variable y su proporción a la altura indicada del modelo.</translation>
    </message>
    <message>
        <source>Delete setting of variable layer height and ratio in specified model height.</source>
        <translation>Elimina la altura de capa variable y su proporción a la altura indicada del modelo.</translation>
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
        <translation>Edite sus modelos</translation>
    </message>
    <message>
        <source>Turn, pan and zoom the view; the models stay put.</source>
        <translation>Gire, desplace y amplíe la vista; los modelos no se mueven.</translation>
    </message>
    <message>
        <source>Drag a picked model over the plate, or type its position.</source>
        <translation>Arrastre un modelo seleccionado por la plataforma o escriba su posición.</translation>
    </message>
    <message>
        <source>Turn a picked model, or lay one of its faces on the plate.</source>
        <translation>Gire un modelo seleccionado o apoye una de sus caras en la plataforma.</translation>
    </message>
    <message>
        <source>Make a picked model larger or smaller.</source>
        <translation>Agrande o reduzca un modelo seleccionado.</translation>
    </message>
    <message>
        <source>Cut a picked model in two with a plane.</source>
        <translation>Corte un modelo seleccionado en dos con un plano.</translation>
    </message>
    <message>
        <source>From model to print</source>
        <translation>Del modelo a la impresión</translation>
    </message>
    <message>
        <source>Put models, projects or sliced files on the plate.</source>
        <translation>Coloque modelos, proyectos o archivos laminados en la plataforma.</translation>
    </message>
    <message>
        <source>Add supports automatically or place them one by one.</source>
        <translation>Añada soportes automáticamente o colóquelos uno a uno.</translation>
    </message>
    <message>
        <source>Slice the plate for your machine and send or save the job.</source>
        <translation>Lamine la plataforma para su máquina y envíe o guarde el trabajo.</translation>
    </message>
    <message>
        <source>Next steps</source>
        <translation>Próximos pasos</translation>
    </message>
    <message>
        <source>Menus</source>
        <translation>Menús</translation>
    </message>
    <message>
        <source>Slicing</source>
        <translation>Laminado</translation>
    </message>
    <message>
        <source>Printing</source>
        <translation>Impresión</translation>
    </message>
    <message>
        <source>This tour</source>
        <translation>Este recorrido</translation>
    </message>
    <message>
        <source>Everything else is in the menus above the view: files, editing, printing, the view and help.</source>
        <translation>Todo lo demás está en los menús sobre la vista: archivos, edición, impresión, vista y ayuda.</translation>
    </message>
    <message>
        <source>Print opens the slice settings: check the machine, the resin and the layer height, then slice.</source>
        <translation>Imprimir abre los ajustes de laminado: compruebe la máquina, la resina y la altura de capa y después lamine.</translation>
    </message>
    <message>
        <source>Connect the printer from the Print menu to send the sliced job, or save the file and print it from a USB stick.</source>
        <translation>Conecte la impresora desde el menú Imprimir para enviar el trabajo laminado, o guarde el archivo e imprímalo desde una memoria USB.</translation>
    </message>
    <message>
        <source>You can take this tour again at any time: %1 &gt; %2.</source>
        <translation>Puede repetir este recorrido en cualquier momento: %1 &gt; %2.</translation>
    </message>
</context>
</TS>
