<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="pt_BR" sourcelanguage="en_US">
<context>
    <name>CheckUpdateDlg</name>
    <message>
        <source>The update service is not configured.</source>
        <translation>O serviço de atualização não está configurado.</translation>
    </message>
</context>
<context>
    <name>FeedbackDlg</name>
    <message>
        <source>Feedback is not configured.</source>
        <translation>O envio de feedback não está configurado.</translation>
    </message>
</context>
<context>
    <name>PrintDlgMgr</name>
    <message>
        <source>The file name holds a line break or another control character, which the printer cannot take. Please rename the file before printing.</source>
        <translation>O nome do arquivo contém uma quebra de linha ou outro caractere de controle que a impressora não aceita. Renomeie o arquivo antes de imprimir.</translation>
    </message>
</context>
<context>
    <name>QAbstractSpinBox</name>
    <message>
        <source>&amp;Step up</source>
        <translation>Pa&amp;sso acima</translation>
    </message>
    <message>
        <source>Step &amp;down</source>
        <translation>Passo &amp;abaixo</translation>
    </message>
    <message>
        <source>&amp;Select All</source>
        <translation>&amp;Selecionar tudo</translation>
    </message>
</context>
<context>
    <name>QColorDialog</name>
    <message>
        <source>Select Color</source>
        <translation>Selecionar cor</translation>
    </message>
    <message>
        <source>Hu&amp;e:</source>
        <translation>&amp;Tom:</translation>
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
        <translation>Ve&amp;rmelho:</translation>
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
        <translation>Cores &amp;básicas</translation>
    </message>
    <message>
        <source>&amp;Custom colors</source>
        <translation>&amp;Cores personalizadas</translation>
    </message>
    <message>
        <source>Cursor at %1, %2, color: %3
Press ESC to cancel</source>
        <translation>Cursor em %1, %2, cor: %3
Pressione ESC para cancelar</translation>
    </message>
    <message>
        <source>&amp;Add to Custom Colors</source>
        <translation>&amp;Adicionar às cores personalizadas</translation>
    </message>
    <message>
        <source>Pick Screen Color</source>
        <translation>Capturar cor da tela</translation>
    </message>
</context>
<context>
    <name>QDialog</name>
    <message>
        <source>What&apos;s This?</source>
        <translation>O que é isto?</translation>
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
        <translation>Cancelar</translation>
    </message>
</context>
<context>
    <name>QFileDialog</name>
    <message>
        <source>All Files (*)</source>
        <translation>Todos os arquivos (*)</translation>
    </message>
    <message>
        <source>Directories</source>
        <translation>Pastas</translation>
    </message>
    <message>
        <source>&amp;Open</source>
        <translation>&amp;Abrir</translation>
    </message>
    <message>
        <source>&amp;Save</source>
        <translation>&amp;Salvar</translation>
    </message>
    <message>
        <source>Open</source>
        <translation>Abrir</translation>
    </message>
    <message>
        <source>%1 already exists.
Do you want to replace it?</source>
        <translation>%1 já existe.
Deseja substituí-la?</translation>
    </message>
    <message>
        <source>%1
File not found.
Please verify the correct file name was given.</source>
        <translation>%1
Arquivo não encontrado.
Verifique se foi indicado um nome correto para o arquivo.</translation>
    </message>
    <message>
        <source>My Computer</source>
        <translation>Meu computador</translation>
    </message>
    <message>
        <source>&amp;Rename</source>
        <translation>&amp;Renomear</translation>
    </message>
    <message>
        <source>&amp;Delete</source>
        <translation>E&amp;xcluir</translation>
    </message>
    <message>
        <source>Show &amp;hidden files</source>
        <translation>Mostrar arquivos &amp;ocultos</translation>
    </message>
    <message>
        <source>Back</source>
        <translation>Voltar</translation>
    </message>
    <message>
        <source>Parent Directory</source>
        <translation>Pasta superior</translation>
    </message>
    <message>
        <source>List View</source>
        <translation>Exibição em lista</translation>
    </message>
    <message>
        <source>Detail View</source>
        <translation>Exibição detalhada</translation>
    </message>
    <message>
        <source>Files of type:</source>
        <translation>Arquivos do tipo:</translation>
    </message>
    <message>
        <source>Directory:</source>
        <translation>Pasta:</translation>
    </message>
    <message>
        <source>%1
Directory not found.
Please verify the correct directory name was given.</source>
        <translation>%1
Pasta não encontrada.
Verifique se foi indicado um nome correto para a pasta.</translation>
    </message>
    <message>
        <source>&apos;%1&apos; is write protected.
Do you want to delete it anyway?</source>
        <translation>&apos;%1&apos; está protegido contra gravação.
Deseja excluí-lo mesmo assim?</translation>
    </message>
    <message>
        <source>Are sure you want to delete &apos;%1&apos;?</source>
        <translation>Tem certeza de que deseja excluir &apos;%1&apos;?</translation>
    </message>
    <message>
        <source>Could not delete directory.</source>
        <translation>Não foi possível excluir a pasta.</translation>
    </message>
    <message>
        <source>Recent Places</source>
        <translation>Locais recentes</translation>
    </message>
    <message>
        <source>Save As</source>
        <translation>Salvar como</translation>
    </message>
    <message>
        <source>Drive</source>
        <translation>Unidade</translation>
    </message>
    <message>
        <source>File</source>
        <translation>Arquivo</translation>
    </message>
    <message>
        <source>Unknown</source>
        <translation>Desconhecido</translation>
    </message>
    <message>
        <source>Find Directory</source>
        <translation>Localizar a pasta</translation>
    </message>
    <message>
        <source>Show </source>
        <translation>Mostrar </translation>
    </message>
    <message>
        <source>Forward</source>
        <translation>Avançar</translation>
    </message>
    <message>
        <source>New Folder</source>
        <translation>Nova pasta</translation>
    </message>
    <message>
        <source>&amp;New Folder</source>
        <translation>&amp;Nova pasta</translation>
    </message>
    <message>
        <source>&amp;Choose</source>
        <translation>Es&amp;colher</translation>
    </message>
    <message>
        <source>Remove</source>
        <translation>Remover</translation>
    </message>
    <message>
        <source>File &amp;name:</source>
        <translation>&amp;Nome do arquivo:</translation>
    </message>
    <message>
        <source>Look in:</source>
        <translation>Procurar em:</translation>
    </message>
    <message>
        <source>Create New Folder</source>
        <translation>Criar nova pasta</translation>
    </message>
    <message>
        <source>All Files (*.*)</source>
        <translation>Todos os arquivos (*.*)</translation>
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
        <translation>&amp;Desfazer</translation>
    </message>
    <message>
        <source>&amp;Redo</source>
        <translation>&amp;Refazer</translation>
    </message>
    <message>
        <source>Cu&amp;t</source>
        <translation>Recor&amp;tar</translation>
    </message>
    <message>
        <source>&amp;Copy</source>
        <translation>&amp;Copiar</translation>
    </message>
    <message>
        <source>&amp;Paste</source>
        <translation>C&amp;olar</translation>
    </message>
    <message>
        <source>Delete</source>
        <translation>Excluir</translation>
    </message>
    <message>
        <source>Select All</source>
        <translation>Selecionar tudo</translation>
    </message>
</context>
<context>
    <name>QPlatformTheme</name>
    <message>
        <source>&amp;Yes</source>
        <translation>&amp;Sim</translation>
    </message>
    <message>
        <source>&amp;No</source>
        <translation>&amp;Não</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Cancelar</translation>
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
        <translation>&amp;Desfazer</translation>
    </message>
    <message>
        <source>&amp;Redo</source>
        <translation>&amp;Refazer</translation>
    </message>
    <message>
        <source>Cu&amp;t</source>
        <translation>Recor&amp;tar</translation>
    </message>
    <message>
        <source>&amp;Copy</source>
        <translation>&amp;Copiar</translation>
    </message>
    <message>
        <source>&amp;Paste</source>
        <translation>Co&amp;lar</translation>
    </message>
    <message>
        <source>Delete</source>
        <translation>Excluir</translation>
    </message>
    <message>
        <source>Select All</source>
        <translation>Selecionar tudo</translation>
    </message>
</context>
<context>
    <name>TaskAbortMgr</name>
    <message>
        <source>The task has not stopped yet. Please wait a moment and try again.</source>
        <translation>A tarefa ainda não parou. Aguarde um momento e tente novamente.</translation>
    </message>
</context>
<context>
    <name>count</name>
    <message>
        <source>Layers</source>
        <translation>Camadas</translation>
    </message>
</context>
<context>
    <name>cut</name>
    <message>
        <source>Direction</source>
        <translation>Direção</translation>
    </message>
    <message>
        <source>Position</source>
        <translation>Posição</translation>
    </message>
</context>
<context>
    <name>def</name>
    <message>
        <source>About Quendralix</source>
        <translation>Sobre o Quendralix</translation>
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
        <translation>Verificar atualizações</translation>
    </message>
    <message>
        <source>Set Cut Plane</source>
        <translation>Definir plano de corte</translation>
    </message>
    <message>
        <source>Edit Support</source>
        <translation>Editar suportes</translation>
    </message>
    <message>
        <source>Error</source>
        <translation>Erro</translation>
    </message>
    <message>
        <source>File List</source>
        <translation>Lista de arquivos</translation>
    </message>
    <message>
        <source>Hole Options</source>
        <translation>Opções de furos</translation>
    </message>
    <message>
        <source>Extract Shell Options</source>
        <translation>Opções de extração de casca</translation>
    </message>
    <message>
        <source>Information</source>
        <translation>Informação</translation>
    </message>
    <message>
        <source>Set Position</source>
        <translation>Definir posição</translation>
    </message>
    <message>
        <source>Preferences</source>
        <translation>Preferências</translation>
    </message>
    <message>
        <source>Set Rotation</source>
        <translation>Definir rotação</translation>
    </message>
    <message>
        <source>Save New Material</source>
        <translation>Salvar novo material</translation>
    </message>
    <message>
        <source>Save New Profile</source>
        <translation>Salvar novo perfil</translation>
    </message>
    <message>
        <source>Set Dimensions</source>
        <translation>Definir dimensões</translation>
    </message>
    <message>
        <source>Select a file for loading</source>
        <translation>Selecione um arquivo para carregar</translation>
    </message>
    <message>
        <source>Select type of Machine</source>
        <translation>Selecione o tipo de máquina</translation>
    </message>
    <message>
        <source>Select a path for saving file</source>
        <translation>Selecione onde salvar o arquivo</translation>
    </message>
    <message>
        <source>Print</source>
        <translation>Imprimir</translation>
    </message>
    <message>
        <source>Supports Options</source>
        <translation>Opções de suportes</translation>
    </message>
    <message>
        <source>Feedback</source>
        <translation>Feedback</translation>
    </message>
    <message>
        <source>Set View</source>
        <translation>Definir vista</translation>
    </message>
    <message>
        <source>Warning</source>
        <translation>Aviso</translation>
    </message>
    <message>
        <source>Contact Us</source>
        <translation>Fale conosco</translation>
    </message>
    <message>
        <source>&amp;File</source>
        <translation>&amp;Arquivo</translation>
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
        <translation>E&amp;xibir</translation>
    </message>
    <message>
        <source>&amp;Help</source>
        <translation>Aj&amp;uda</translation>
    </message>
    <message>
        <source>New Project</source>
        <translation>Novo projeto</translation>
    </message>
    <message>
        <source>Save Project</source>
        <translation>Salvar projeto</translation>
    </message>
    <message>
        <source>Load File...</source>
        <translation>Carregar arquivo...</translation>
    </message>
    <message>
        <source>Save As...</source>
        <translation>Salvar como...</translation>
    </message>
    <message>
        <source>Examples</source>
        <translation>Exemplos</translation>
    </message>
    <message>
        <source>Recent Files</source>
        <translation>Arquivos recentes</translation>
    </message>
    <message>
        <source>Clear recent files</source>
        <translation>Limpar arquivos recentes</translation>
    </message>
    <message>
        <source>Quit</source>
        <translation>Sair</translation>
    </message>
    <message>
        <source>Undo</source>
        <translation>Desfazer</translation>
    </message>
    <message>
        <source>Redo</source>
        <translation>Refazer</translation>
    </message>
    <message>
        <source>Empty Undo-Stack</source>
        <translation>Limpar histórico de desfazer</translation>
    </message>
    <message>
        <source>Select All</source>
        <translation>Selecionar tudo</translation>
    </message>
    <message>
        <source>Duplicate</source>
        <translation>Duplicar</translation>
    </message>
    <message>
        <source>Delete</source>
        <translation>Excluir</translation>
    </message>
    <message>
        <source>Auto Layout All</source>
        <translation>Organizar tudo automaticamente</translation>
    </message>
    <message>
        <source>Mirror Models</source>
        <translation>Espelhar modelos</translation>
    </message>
    <message>
        <source>Mirror X</source>
        <translation>Espelhar X</translation>
    </message>
    <message>
        <source>Mirror Y</source>
        <translation>Espelhar Y</translation>
    </message>
    <message>
        <source>Mirror Z</source>
        <translation>Espelhar Z</translation>
    </message>
    <message>
        <source>Repair Models</source>
        <translation>Reparar modelos</translation>
    </message>
    <message>
        <source>Supports</source>
        <translation>Suportes</translation>
    </message>
    <message>
        <source>Leading Hole</source>
        <translation>Furo de drenagem</translation>
    </message>
    <message>
        <source>Extract Shell</source>
        <translation>Extrair casca</translation>
    </message>
    <message>
        <source>Multi-Stacking</source>
        <translation>Empilhamento múltiplo</translation>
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
        <translation>Vista esquerda</translation>
    </message>
    <message>
        <source>Right View</source>
        <translation>Vista direita</translation>
    </message>
    <message>
        <source>Front View</source>
        <translation>Vista frontal</translation>
    </message>
    <message>
        <source>Back View</source>
        <translation>Vista traseira</translation>
    </message>
    <message>
        <source>Show Model Outline</source>
        <translation>Mostrar contorno do modelo</translation>
    </message>
    <message>
        <source>Show Model Slice Outline</source>
        <translation>Mostrar contorno da fatia do modelo</translation>
    </message>
    <message>
        <source>Show Steep Overhang</source>
        <translation>Mostrar saliências íngremes</translation>
    </message>
    <message>
        <source>Show Support Points Only</source>
        <translation>Mostrar apenas pontos de suporte</translation>
    </message>
    <message>
        <source>Enable/Disable</source>
        <translation>Ativar/Desativar</translation>
    </message>
    <message>
        <source>Set Overhang Threshold</source>
        <translation>Definir limite de saliência</translation>
    </message>
    <message>
        <source>Help Contents</source>
        <translation>Conteúdo da ajuda</translation>
    </message>
    <message>
        <source>First Run Wizard</source>
        <translation>Assistente de primeiro uso</translation>
    </message>
    <message>
        <source>Model Sharing</source>
        <translation>Compartilhamento de modelos</translation>
    </message>
    <message>
        <source>Load</source>
        <translation>Carregar</translation>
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
        <translation>Girar</translation>
    </message>
    <message>
        <source>Scale</source>
        <translation>Escala</translation>
    </message>
    <message>
        <source>Cut</source>
        <translation>Cortar</translation>
    </message>
    <message>
        <source>Reset</source>
        <translation>Redefinir</translation>
    </message>
    <message>
        <source>On Platform</source>
        <translation>Na plataforma</translation>
    </message>
    <message>
        <source>On Platform Separately</source>
        <translation>Individualmente na plataforma</translation>
    </message>
    <message>
        <source>Center</source>
        <translation>Centralizar</translation>
    </message>
    <message>
        <source>Inches-&gt;mm</source>
        <translation>Polegadas-&gt;mm</translation>
    </message>
    <message>
        <source>mm-&gt;Inches</source>
        <translation>mm-&gt;Polegadas</translation>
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
        <translation>Usar extrusora direita</translation>
    </message>
    <message>
        <source>Use Left Extruder</source>
        <translation>Usar extrusora esquerda</translation>
    </message>
    <message>
        <source>Abort</source>
        <translation>Abortar</translation>
    </message>
    <message>
        <source>Back</source>
        <translation>Voltar</translation>
    </message>
    <message>
        <source>Add</source>
        <translation>Adicionar</translation>
    </message>
    <message>
        <source>Edit</source>
        <translation>Editar</translation>
    </message>
    <message>
        <source>Model Select</source>
        <translation>Seleção de modelo</translation>
    </message>
    <message>
        <source>Auto Supports</source>
        <translation>Suportes automáticos</translation>
    </message>
    <message>
        <source>Clear Supports</source>
        <translation>Limpar suportes</translation>
    </message>
    <message>
        <source>Split Holes</source>
        <translation>Perfurar furos</translation>
    </message>
    <message>
        <source>Clear Holes</source>
        <translation>Limpar furos</translation>
    </message>
    <message>
        <source>Layer Operators</source>
        <translation>Operações de camada</translation>
    </message>
    <message>
        <source>Brackets Options</source>
        <translation>Opções de base</translation>
    </message>
    <message>
        <source>Clear Posts</source>
        <translation>Limpar pilares</translation>
    </message>
    <message>
        <source>Add/Delete</source>
        <translation>Adicionar/Excluir</translation>
    </message>
    <message>
        <source>Done</source>
        <translation>Concluído</translation>
    </message>
    <message>
        <source>Repair model</source>
        <translation>Reparar o modelo</translation>
    </message>
    <message>
        <source>Delete model</source>
        <translation>Excluir o modelo</translation>
    </message>
    <message>
        <source>Ignore</source>
        <translation>Ignorar</translation>
    </message>
    <message>
        <source>Save As New</source>
        <translation>Salvar como novo</translation>
    </message>
    <message>
        <source>Remove</source>
        <translation>Remover</translation>
    </message>
    <message>
        <source>Save Configuration</source>
        <translation>Salvar configuração</translation>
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
        <translation>OK</translation>
    </message>
    <message>
        <source>Rescan</source>
        <translation>Procurar novamente</translation>
    </message>
    <message>
        <source>Restore Defaults</source>
        <translation>Restaurar padrões</translation>
    </message>
    <message>
        <source>Skip This Version</source>
        <translation>Pular esta versão</translation>
    </message>
    <message>
        <source>Submit</source>
        <translation>Enviar</translation>
    </message>
    <message>
        <source>More Options &gt;&gt;</source>
        <translation>Mais opções &gt;&gt;</translation>
    </message>
    <message>
        <source>Draw With Mouse</source>
        <translation>Desenhar com o mouse</translation>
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
        <translation>Manter as partes no lugar</translation>
    </message>
    <message>
        <source>Estimated Print Time</source>
        <translation>Tempo de impressão estimado</translation>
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
        <translation>Status da máquina</translation>
    </message>
    <message>
        <source>Ready</source>
        <translation>Pronta</translation>
    </message>
    <message>
        <source>Busy</source>
        <translation>Ocupada</translation>
    </message>
    <message>
        <source>Preheat</source>
        <translation>Pré-aquecendo</translation>
    </message>
    <message>
        <source>Printing</source>
        <translation>Imprimindo</translation>
    </message>
    <message>
        <source>Paused</source>
        <translation>Pausada</translation>
    </message>
    <message>
        <source>Homing</source>
        <translation>Voltando à origem</translation>
    </message>
    <message>
        <source>Print Progress</source>
        <translation>Progresso da impressão</translation>
    </message>
    <message>
        <source>Print Controls</source>
        <translation>Controles de impressão</translation>
    </message>
    <message>
        <source>Pause</source>
        <translation>Pausar</translation>
    </message>
    <message>
        <source>Cutting model...</source>
        <translation>Cortando o modelo...</translation>
    </message>
    <message>
        <source>Spliting holes...</source>
        <translation>Perfurando furos...</translation>
    </message>
    <message>
        <source>Generating support structures...</source>
        <translation>Gerando estruturas de suporte...</translation>
    </message>
    <message>
        <source>Preprocessing for adding supports...</source>
        <translation>Preparando a adição de suportes...</translation>
    </message>
    <message>
        <source>Extracting shells of selected models...</source>
        <translation>Extraindo cascas dos modelos selecionados...</translation>
    </message>
    <message>
        <source>Loading file</source>
        <translation>Carregando arquivo</translation>
    </message>
    <message>
        <source>Saving file</source>
        <translation>Salvando arquivo</translation>
    </message>
    <message>
        <source>Streaming printing file...</source>
        <translation>Transferindo arquivo de impressão...</translation>
    </message>
    <message>
        <source>Slicing model...</source>
        <translation>Fatiando o modelo...</translation>
    </message>
    <message>
        <source>Repairing model...</source>
        <translation>Reparando o modelo...</translation>
    </message>
    <message>
        <source>Connect Mode</source>
        <translation>Modo de conexão</translation>
    </message>
    <message>
        <source>Select Machine</source>
        <translation>Selecionar máquina</translation>
    </message>
    <message>
        <source>Select Serial</source>
        <translation>Selecionar porta serial</translation>
    </message>
    <message>
        <source>IP Address (port)</source>
        <translation>Endereço IP (porta)</translation>
    </message>
    <message>
        <source>Ethernet</source>
        <translation>Ethernet</translation>
    </message>
    <message>
        <source>I want to</source>
        <translation>Quero</translation>
    </message>
    <message>
        <source>Preview</source>
        <translation>Visualizar</translation>
    </message>
    <message>
        <source>Print When Slice Done</source>
        <translation>Imprimir ao concluir o fatiamento</translation>
    </message>
    <message>
        <source>Material Type</source>
        <translation>Tipo de material</translation>
    </message>
    <message>
        <source>Operation</source>
        <translation>Operação</translation>
    </message>
    <message>
        <source>Enter a name for the new material</source>
        <translation>Digite um nome para o novo material</translation>
    </message>
    <message>
        <source>Layer Height</source>
        <translation>Altura da camada</translation>
    </message>
    <message>
        <source>Exposure Time</source>
        <translation>Tempo de exposição</translation>
    </message>
    <message>
        <source>Base Time</source>
        <translation>Tempo de base</translation>
    </message>
    <message>
        <source>Attach Layer</source>
        <translation>Camadas de adesão</translation>
    </message>
    <message>
        <source>Attach Time</source>
        <translation>Tempo de adesão</translation>
    </message>
    <message>
        <source>Gradual Time Layers</source>
        <translation>Camadas de transição</translation>
    </message>
    <message>
        <source>Size Adjust</source>
        <translation>Ajuste de tamanho</translation>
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
        <translation>Compensação de contorno</translation>
    </message>
    <message>
        <source>Infill</source>
        <translation>Preenchimento</translation>
    </message>
    <message>
        <source>Fill Density</source>
        <translation>Densidade de preenchimento</translation>
    </message>
    <message>
        <source>Shell Thickness</source>
        <translation>Espessura da casca</translation>
    </message>
    <message>
        <source>Infill Thickness</source>
        <translation>Espessura do preenchimento</translation>
    </message>
    <message>
        <source>Hollow Base</source>
        <translation>Base oca</translation>
    </message>
    <message>
        <source>Light Intensity</source>
        <translation>Intensidade da luz</translation>
    </message>
    <message>
        <source>Raft</source>
        <translation>Raft</translation>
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
        <translation>Borda chanfrada</translation>
    </message>
    <message>
        <source>Shape</source>
        <translation>Forma</translation>
    </message>
    <message>
        <source>Rectangle</source>
        <translation>Retângulo</translation>
    </message>
    <message>
        <source>Projection of Models</source>
        <translation>Projeção dos modelos</translation>
    </message>
    <message>
        <source>Thickness</source>
        <translation>Espessura</translation>
    </message>
    <message>
        <source>Others</source>
        <translation>Outros</translation>
    </message>
    <message>
        <source>Space Between Support And Model</source>
        <translation>Espaço entre suporte e modelo</translation>
    </message>
    <message>
        <source>Supports Type</source>
        <translation>Tipo de suportes</translation>
    </message>
    <message>
        <source>Columnar</source>
        <translation>Colunar</translation>
    </message>
    <message>
        <source>Select Profile</source>
        <translation>Selecionar perfil</translation>
    </message>
    <message>
        <source>Enter a name for the new profile</source>
        <translation>Digite um nome para o novo perfil</translation>
    </message>
    <message>
        <source>General</source>
        <translation>Geral</translation>
    </message>
    <message>
        <source>Overhang Threshold</source>
        <translation>Limite de saliência</translation>
    </message>
    <message>
        <source>Raise Height</source>
        <translation>Altura de elevação</translation>
    </message>
    <message>
        <source>Cross Connection</source>
        <translation>Conexão cruzada</translation>
    </message>
    <message>
        <source>Y-shaped Connection</source>
        <translation>Conexão em Y</translation>
    </message>
    <message>
        <source>Post Size</source>
        <translation>Tamanho do pilar</translation>
    </message>
    <message>
        <source>Tip Diameter</source>
        <translation>Diâmetro da ponta</translation>
    </message>
    <message>
        <source>Tip Angle</source>
        <translation>Ângulo da ponta</translation>
    </message>
    <message>
        <source>Post Diameter</source>
        <translation>Diâmetro do pilar</translation>
    </message>
    <message>
        <source>Post Space</source>
        <translation>Espaçamento dos pilares</translation>
    </message>
    <message>
        <source>Base Diameter</source>
        <translation>Diâmetro da base</translation>
    </message>
    <message>
        <source>Base Height</source>
        <translation>Altura da base</translation>
    </message>
    <message>
        <source>Trunk Size</source>
        <translation>Tamanho do tronco</translation>
    </message>
    <message>
        <source>Trunk Diameter</source>
        <translation>Diâmetro do tronco</translation>
    </message>
    <message>
        <source>Trunk Base Diameter</source>
        <translation>Diâmetro da base do tronco</translation>
    </message>
    <message>
        <source>Trunk Base Height</source>
        <translation>Altura da base do tronco</translation>
    </message>
    <message>
        <source>Enable Tip Ball</source>
        <translation>Ativar esfera na ponta</translation>
    </message>
    <message>
        <source>Enable</source>
        <translation>Ativar</translation>
    </message>
    <message>
        <source>Disable</source>
        <translation>Desativar</translation>
    </message>
    <message>
        <source>Tip Ball Diameter</source>
        <translation>Diâmetro da esfera</translation>
    </message>
    <message>
        <source>Bottom Support Only</source>
        <translation>Apenas suportes inferiores</translation>
    </message>
    <message>
        <source>Bottom Thickness</source>
        <translation>Espessura inferior</translation>
    </message>
    <message>
        <source>Exterior Only</source>
        <translation>Apenas exterior</translation>
    </message>
    <message>
        <source>&lt;different values&gt;</source>
        <translation>&lt;valores diferentes&gt;</translation>
    </message>
    <message>
        <source>Platform</source>
        <translation>Plataforma</translation>
    </message>
    <message>
        <source>Platform Height</source>
        <translation>Altura da plataforma</translation>
    </message>
    <message>
        <source>Platform Thickness</source>
        <translation>Espessura da plataforma</translation>
    </message>
    <message>
        <source>Platform Shape</source>
        <translation>Formato da plataforma</translation>
    </message>
    <message>
        <source>Hexgon Hollow</source>
        <translation>Hexágono vazado</translation>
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
        <translation>Diâmetro superior</translation>
    </message>
    <message>
        <source>Top Height</source>
        <translation>Altura superior</translation>
    </message>
    <message>
        <source>Bottom Diameter</source>
        <translation>Diâmetro inferior</translation>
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
        <translation>Tronco de cone</translation>
    </message>
    <message>
        <source>Cuboid</source>
        <translation>Cuboide</translation>
    </message>
    <message>
        <source>Hole Depth</source>
        <translation>Profundidade do furo</translation>
    </message>
    <message>
        <source>Hole Diameter</source>
        <translation>Diâmetro do furo</translation>
    </message>
    <message>
        <source>Hole Size</source>
        <translation>Tamanho do furo</translation>
    </message>
    <message>
        <source>Restrict Hole Direction</source>
        <translation>Restringir direção do furo</translation>
    </message>
    <message>
        <source>Hole Direction</source>
        <translation>Direção do furo</translation>
    </message>
    <message>
        <source>Not Restricted</source>
        <translation>Sem restrição</translation>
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
        <translation>Eixo X</translation>
    </message>
    <message>
        <source>Y-Axis</source>
        <translation>Eixo Y</translation>
    </message>
    <message>
        <source>Precision</source>
        <translation>Precisão</translation>
    </message>
    <message>
        <source>Add New Layer</source>
        <translation>Adicionar novo nível</translation>
    </message>
    <message>
        <source>Delete Current Layer</source>
        <translation>Excluir nível atual</translation>
    </message>
    <message>
        <source>Copy Current Layer</source>
        <translation>Copiar nível atual</translation>
    </message>
    <message>
        <source>Add/Delete Layer Height</source>
        <translation>Adicionar/excluir altura de camada</translation>
    </message>
    <message>
        <source>Add Layer Height</source>
        <translation>Adicionar altura de camada</translation>
    </message>
    <message>
        <source>Delete Layer Height</source>
        <translation>Excluir altura de camada</translation>
    </message>
    <message>
        <source>Auto layout newly-imported model</source>
        <translation>Organizar automaticamente os modelos importados</translation>
    </message>
    <message>
        <source>Check for Updates after start up</source>
        <translation>Verificar atualizações ao iniciar</translation>
    </message>
    <message>
        <source>Yes</source>
        <translation>Sim</translation>
    </message>
    <message>
        <source>No</source>
        <translation>Não</translation>
    </message>
    <message>
        <source>Font Size</source>
        <translation>Tamanho da fonte</translation>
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
        <translation>Média</translation>
    </message>
    <message>
        <source>Small</source>
        <translation>Pequena</translation>
    </message>
    <message>
        <source>Version</source>
        <translation>Versão</translation>
    </message>
    <message>
        <source>Bits</source>
        <translation>bits</translation>
    </message>
    <message>
        <source>Free software under the GNU General Public License, version 3 or later.</source>
        <translation>Software livre sob a Licença Pública Geral GNU, versão 3 ou posterior.</translation>
    </message>
    <message>
        <source>Change Logs</source>
        <translation>Registro de alterações</translation>
    </message>
    <message>
        <source>Title</source>
        <translation>Título</translation>
    </message>
    <message>
        <source>Suggestion</source>
        <translation>Sugestão</translation>
    </message>
    <message>
        <source>Problem</source>
        <translation>Problema</translation>
    </message>
    <message>
        <source>Feedback Content</source>
        <translation>Conteúdo do feedback</translation>
    </message>
    <message>
        <source>Attachments</source>
        <translation>Anexos</translation>
    </message>
    <message>
        <source>Send log files</source>
        <translation>Enviar arquivos de log</translation>
    </message>
    <message>
        <source>Your Email</source>
        <translation>Seu e-mail</translation>
    </message>
    <message>
        <source>Choose attached files</source>
        <translation>Escolher arquivos anexos</translation>
    </message>
    <message>
        <source>Sending feedback now...</source>
        <translation>Enviando feedback...</translation>
    </message>
    <message>
        <source>Checking network connection...</source>
        <translation>Verificando a conexão de rede...</translation>
    </message>
    <message>
        <source>Quorane user support, at your service.</source>
        <translation>Suporte Quorane, a seu dispor.</translation>
    </message>
    <message>
        <source>Website</source>
        <translation>Site</translation>
    </message>
    <message>
        <source>Email</source>
        <translation>E-mail</translation>
    </message>
    <message>
        <source>Telephone</source>
        <translation>Telefone</translation>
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
        <translation>Quorane Impressão 3D</translation>
    </message>
    <message>
        <source>Checking for Updates...</source>
        <translation>Verificando atualizações...</translation>
    </message>
    <message>
        <source>Don&apos;t show this message again</source>
        <translation>Não mostrar esta mensagem novamente</translation>
    </message>
    <message>
        <source>Please select the machine type first. You can change the machine type via [Print]-&gt;[Machine Type] on the menu bar.</source>
        <translation>Selecione primeiro o tipo de máquina. Você pode alterá-lo em [Imprimir]-&gt;[Tipo de máquina] na barra de menus.</translation>
    </message>
    <message>
        <source>No Models Selected, Select a Model to Edit It.</source>
        <translation>Nenhum modelo selecionado. Selecione um modelo para editá-lo.</translation>
    </message>
    <message>
        <source>Surface to Platform</source>
        <translation>Face na plataforma</translation>
    </message>
    <message>
        <source>Rotate Separately</source>
        <translation>Girar separadamente</translation>
    </message>
    <message>
        <source>Space Between Models</source>
        <translation>Espaço entre modelos</translation>
    </message>
    <message>
        <source>Place taller models in the middle</source>
        <translation>Colocar os modelos mais altos no centro</translation>
    </message>
    <message>
        <source>Uniform Scaling</source>
        <translation>Escala uniforme</translation>
    </message>
    <message>
        <source>Something went wrong during generating supports!</source>
        <translation>Ocorreu um erro ao gerar os suportes!</translation>
    </message>
    <message>
        <source>An error occurred while accessing the server.</source>
        <translation>Ocorreu um erro ao acessar o servidor.</translation>
    </message>
    <message>
        <source>Once cleared, you cannot undo or redo the previous steps. Are you sure to clear undo stack?</source>
        <translation>Depois de limpo, não será possível desfazer nem refazer as etapas anteriores. Tem certeza de que deseja limpar o histórico de desfazer?</translation>
    </message>
    <message>
        <source>Do you want to abort printing?</source>
        <translation>Deseja abortar a impressão?</translation>
    </message>
    <message>
        <source>Saving file task is in progress, do you want to abort it?</source>
        <translation>O arquivo está sendo salvo. Deseja abortar?</translation>
    </message>
    <message>
        <source>Slice task is in progress, do you want to abort it?</source>
        <translation>O fatiamento está em andamento. Deseja abortá-lo?</translation>
    </message>
    <message>
        <source>Print task is in progress, do you want to abort it?</source>
        <translation>A impressão está em andamento. Deseja abortá-la?</translation>
    </message>
    <message>
        <source>Do you want to disconnect machine?</source>
        <translation>Deseja desconectar a máquina?</translation>
    </message>
    <message>
        <source>If the model with supports or holes extracts shell successfully, the supports and holes will be removed. Are you sure you would do that?</source>
        <translation>Se a casca de um modelo com suportes ou furos for extraída, os suportes e furos serão removidos. Tem certeza de que deseja fazer isso?</translation>
    </message>
    <message>
        <source>The file %1 already exists. Do you want to overwrite it?</source>
        <translation>O arquivo %1 já existe. Deseja substituí-lo?</translation>
    </message>
    <message>
        <source>If the model with holes information is saved as %1, the part will be saved without the holes information. Are you sure you would do that?</source>
        <translation>Se o modelo com furos for salvo como %1, ele será salvo sem as informações dos furos. Tem certeza de que deseja fazer isso?</translation>
    </message>
    <message>
        <source>If the model with supports is saved as %1, Quendralix will not able to distinguish between the original model and the support after being reloaded, which may decrease the printing quality. Are you sure you would do that?</source>
        <translation>Se o modelo com suportes for salvo como %1, o Quendralix não conseguirá distinguir o modelo original dos suportes após recarregá-lo, o que pode reduzir a qualidade de impressão. Tem certeza de que deseja fazer isso?</translation>
    </message>
    <message>
        <source>Auto Supports will delete current supports, sure to continue?</source>
        <translation>Os suportes automáticos excluirão os suportes atuais. Deseja continuar?</translation>
    </message>
    <message>
        <source>Are you Sure to remove material &quot;%1&quot;?</source>
        <translation>Tem certeza de que deseja remover o material &quot;%1&quot;?</translation>
    </message>
    <message>
        <source>Are you Sure to remove profile &quot;%1&quot;?</source>
        <translation>Tem certeza de que deseja remover o perfil &quot;%1&quot;?</translation>
    </message>
    <message>
        <source>Network error!</source>
        <translation>Erro de rede!</translation>
    </message>
    <message>
        <source>Connect failed!</source>
        <translation>Falha na conexão!</translation>
    </message>
    <message>
        <source>Something went wrong during Cutting model!</source>
        <translation>Ocorreu um erro ao cortar o modelo!</translation>
    </message>
    <message>
        <source>The name length of %1 reaches the 36-byte limit, please shorten the length and reload the file before printing.</source>
        <translation>O nome de %1 atinge o limite de 36 bytes. Encurte-o e recarregue o arquivo antes de imprimir.</translation>
    </message>
    <message>
        <source>The file name is over 36 bytes to send to 3D printer by USB or Wi-Fi connection. shorten the name to %1?</source>
        <translation>O nome do arquivo excede 36 bytes para envio à impressora 3D por USB ou Wi-Fi. Encurtá-lo para %1?</translation>
    </message>
    <message>
        <source>The printing file is out of the print range, the printer cannot print it. </source>
        <translation>O arquivo de impressão está fora da área de impressão; a impressora não pode imprimi-lo.</translation>
    </message>
    <message>
        <source>Invalid material name entered.</source>
        <translation>Nome de material inválido.</translation>
    </message>
    <message>
        <source>Invalid profile name entered.</source>
        <translation>Nome de perfil inválido.</translation>
    </message>
    <message>
        <source>Load file failed</source>
        <translation>Falha ao carregar o arquivo</translation>
    </message>
    <message>
        <source>Not support open multiple files once a time, except that file type is STL or OBJ or 3MF or SLC.</source>
        <translation>Não é possível abrir vários arquivos de uma vez, exceto arquivos STL, OBJ, 3MF ou SLC.</translation>
    </message>
    <message>
        <source>Machine is busy, pending...</source>
        <translation>A máquina está ocupada, aguardando...</translation>
    </message>
    <message>
        <source>Somthing went wrong during Spliting Holes!</source>
        <translation>Ocorreu um erro ao perfurar os furos!</translation>
    </message>
    <message>
        <source>A material with this name already exists.</source>
        <translation>Já existe um material com este nome.</translation>
    </message>
    <message>
        <source>Errors has occured to the model. You can</source>
        <translation>O modelo contém erros. Você pode</translation>
    </message>
    <message>
        <source>Model is out of print maximum size after size adjusting , do you want to continue slicing?</source>
        <translation>Após o ajuste de tamanho, o modelo excede o tamanho máximo de impressão. Deseja continuar o fatiamento?</translation>
    </message>
    <message>
        <source>This model is off the platform, do you want to put it on the platform?</source>
        <translation>Este modelo está fora da plataforma. Deseja colocá-lo na plataforma?</translation>
    </message>
    <message>
        <source>Models are off the platform, do you want to continue slicing?</source>
        <translation>Há modelos fora da plataforma. Deseja continuar o fatiamento?</translation>
    </message>
    <message>
        <source>Over-heighted after adding raft, are you sure to continue slicing?</source>
        <translation>Com o raft, a altura máxima é excedida. Deseja continuar o fatiamento?</translation>
    </message>
    <message>
        <source>No available cut plane. Draw a plane with your mouse first and then use the Cut function.</source>
        <translation>Nenhum plano de corte disponível. Desenhe primeiro um plano com o mouse e depois use a função Cortar.</translation>
    </message>
    <message>
        <source>No machine available.</source>
        <translation>Nenhuma máquina disponível.</translation>
    </message>
    <message>
        <source>File missing or can&apos;t find any application to open the %1 file.</source>
        <translation>Arquivo ausente ou nenhum aplicativo encontrado para abrir o arquivo %1.</translation>
    </message>
    <message>
        <source>Out of memory!</source>
        <translation>Memória insuficiente!</translation>
    </message>
    <message>
        <source>Out of memory! You can have a try by clicking [Edit]--[Clear Undo-Stack] to release memory.</source>
        <translation>Memória insuficiente! Tente [Editar]--[Limpar histórico de desfazer] para liberar memória.</translation>
    </message>
    <message>
        <source>A profile with this name already exists.</source>
        <translation>Já existe um perfil com este nome.</translation>
    </message>
    <message>
        <source>Whether to delete the added support before supporting automatically?</source>
        <translation>Excluir os suportes adicionados antes de gerar os automáticos?</translation>
    </message>
    <message>
        <source>Save changes to this file before closing?</source>
        <translation>Salvar as alterações neste arquivo antes de fechar?</translation>
    </message>
    <message>
        <source>Save supports to this file now?</source>
        <translation>Salvar os suportes neste arquivo agora?</translation>
    </message>
    <message>
        <source>The model has been repaired.</source>
        <translation>O modelo foi reparado.</translation>
    </message>
    <message>
        <source>An error occurs when preprocessing for adding supports.</source>
        <translation>Ocorreu um erro ao preparar a adição de suportes.</translation>
    </message>
    <message>
        <source>An error occurs when extracting shells of selected models.</source>
        <translation>Ocorreu um erro ao extrair as cascas dos modelos selecionados.</translation>
    </message>
    <message>
        <source>Failed to remove file %1. Try again with a different file name.</source>
        <translation>Falha ao remover o arquivo %1. Tente novamente com outro nome de arquivo.</translation>
    </message>
    <message>
        <source>Something went wrong during repairing model!</source>
        <translation>Ocorreu um erro ao reparar o modelo!</translation>
    </message>
    <message>
        <source>Save file failed</source>
        <translation>Falha ao salvar o arquivo</translation>
    </message>
    <message>
        <source>There&apos;s nothing in scene, load a model and click Print again.</source>
        <translation>A cena está vazia. Carregue um modelo e clique em Imprimir novamente.</translation>
    </message>
    <message>
        <source>Something went wrong during sending printing file!</source>
        <translation>Ocorreu um erro ao enviar o arquivo de impressão!</translation>
    </message>
    <message>
        <source>Something went wrong during slicing!</source>
        <translation>Ocorreu um erro durante o fatiamento!</translation>
    </message>
    <message>
        <source>You are running the latest version of Quendralix.</source>
        <translation>Você está usando a versão mais recente do Quendralix.</translation>
    </message>
    <message>
        <source>A new version of Quendralix is available, would you like to download?</source>
        <translation>Uma nova versão do Quendralix está disponível. Deseja baixá-la?</translation>
    </message>
    <message>
        <source>Support structures generation finished.</source>
        <translation>Geração das estruturas de suporte concluída.</translation>
    </message>
    <message>
        <source>Last task is in progress, pending...</source>
        <translation>A tarefa anterior está em andamento, aguardando...</translation>
    </message>
    <message>
        <source>Printer&apos;s TF card is out of space.</source>
        <translation>O cartão TF da impressora está sem espaço.</translation>
    </message>
    <message>
        <source>Unknown error!</source>
        <translation>Erro desconhecido!</translation>
    </message>
    <message>
        <source>The VGA card can only support old versions of OpenGL. You are suggested updating the driver so that it can support OpenGL 2.1 or above.</source>
        <translation>A placa de vídeo só suporta versões antigas do OpenGL. Recomenda-se atualizar o driver para que ele suporte OpenGL 2.1 ou superior.</translation>
    </message>
    <message>
        <source>Modle with supports cannot support function of Surface to Platform.</source>
        <translation>A função Face na plataforma não está disponível para um modelo com suportes.</translation>
    </message>
    <message>
        <source>Shell extraction succeed!</source>
        <translation>Casca extraída com sucesso!</translation>
    </message>
    <message>
        <source>The parameter of &quot;Raise Height&quot; has been modified. The existing support needs to be deleted before supporting automatically. Do you want to continue?</source>
        <translation>O parâmetro &quot;Altura de elevação&quot; foi alterado. Os suportes existentes precisam ser excluídos antes de gerar os automáticos. Deseja continuar?</translation>
    </message>
    <message>
        <source>Feedback title can not be blank.</source>
        <translation>O título do feedback não pode ficar em branco.</translation>
    </message>
    <message>
        <source>Feedback content can not be blank.</source>
        <translation>O conteúdo do feedback não pode ficar em branco.</translation>
    </message>
    <message>
        <source>Feedback title is too long, can not exceed %1 byte.</source>
        <translation>O título do feedback é muito longo: não pode exceder %1 bytes.</translation>
    </message>
    <message>
        <source>Feedback content is too long, can not exceed %1 byte.</source>
        <translation>O conteúdo do feedback é muito longo: não pode exceder %1 bytes.</translation>
    </message>
    <message>
        <source>Can not attach more than %1 file.</source>
        <translation>Não é possível anexar mais de %1 arquivos.</translation>
    </message>
    <message>
        <source>Size of attached file can not exceed %1M.</source>
        <translation>O tamanho dos anexos não pode exceder %1 MB.</translation>
    </message>
    <message>
        <source>Errors occurred while sending feedback.</source>
        <translation>Ocorreram erros ao enviar o feedback.</translation>
    </message>
    <message>
        <source>Thank you for your valuable suggestion, we will make improvements according to your suggestion.</source>
        <translation>Obrigado pela sua valiosa sugestão; vamos considerá-la em nossas melhorias.</translation>
    </message>
    <message>
        <source>Are you sure to terminate sending feedback?</source>
        <translation>Tem certeza de que deseja interromper o envio do feedback?</translation>
    </message>
    <message>
        <source>You can change the machine type via [Print]-&gt;[Machine Type] on the menu bar.</source>
        <translation>Você pode alterar o tipo de máquina em [Imprimir]-&gt;[Tipo de máquina] na barra de menus.</translation>
    </message>
    <message>
        <source>Double click surface to touch build platform.</source>
        <translation>Clique duas vezes em uma face para apoiá-la na plataforma.</translation>
    </message>
    <message>
        <source>Select this option to make each model rotate about its center.</source>
        <translation>Selecione esta opção para girar cada modelo em torno do próprio centro.</translation>
    </message>
    <message>
        <source>File loaded only in part</source>
        <translation>Arquivo carregado apenas em parte</translation>
    </message>
    <message>
        <source>The file does not exist.</source>
        <translation>O arquivo não existe.</translation>
    </message>
    <message>
        <source>This is a folder, not a file.</source>
        <translation>Isto é uma pasta, não um arquivo.</translation>
    </message>
    <message>
        <source>The file is empty.</source>
        <translation>O arquivo está vazio.</translation>
    </message>
    <message>
        <source>You have no permission to read this file.</source>
        <translation>Você não tem permissão para ler este arquivo.</translation>
    </message>
    <message>
        <source>The file cannot be read.</source>
        <translation>O arquivo não pode ser lido.</translation>
    </message>
    <message>
        <source>The file is damaged: it was cut short and holds %1 of the %2 triangles its header names.</source>
        <translation>O arquivo está danificado: ele foi cortado e contém %1 dos %2 triângulos indicados no seu cabeçalho.</translation>
    </message>
    <message>
        <source>The file is damaged: it was cut short inside a facet; %1 of its %2 facets are whole.</source>
        <translation>O arquivo está danificado: ele foi cortado no meio de uma faceta; %1 de suas %2 facetas estão completas.</translation>
    </message>
    <message>
        <source>The file is damaged: %1 of its %2 triangles name vertices the file does not hold.</source>
        <translation>O arquivo está danificado: %1 de seus %2 triângulos referem-se a vértices que o arquivo não contém.</translation>
    </message>
    <message>
        <source>The 3MF package cannot be read: %1</source>
        <translation>O pacote 3MF não pode ser lido: %1</translation>
    </message>
    <message>
        <source>The 3MF package lacks its model part %1.</source>
        <translation>Falta ao pacote 3MF sua parte de modelo %1.</translation>
    </message>
    <message>
        <source>The 3MF package holds no usable mesh.</source>
        <translation>O pacote 3MF não contém nenhuma malha utilizável.</translation>
    </message>
    <message>
        <source>%1 of its %2 objects hold no usable mesh and were left out.</source>
        <translation>%1 de seus %2 objetos não contêm nenhuma malha utilizável e foram deixados de fora.</translation>
    </message>
    <message>
        <source>The file is not in %1 format: it has no valid header.</source>
        <translation>O arquivo não está no formato %1: ele não tem um cabeçalho válido.</translation>
    </message>
    <message>
        <source>The file is not in %1 format: it holds no facets.</source>
        <translation>O arquivo não está no formato %1: ele não contém facetas.</translation>
    </message>
    <message>
        <source>The file is not in %1 format: it holds no vertices.</source>
        <translation>O arquivo não está no formato %1: ele não contém vértices.</translation>
    </message>
    <message>
        <source>The file is not in %1 format: it holds no faces.</source>
        <translation>O arquivo não está no formato %1: ele não contém faces.</translation>
    </message>
    <message>
        <source>%1 has no network or USB link to connect to.
First choose a machine type that has one under %2:
%3.</source>
        <translation>%1 não tem conexão de rede nem USB.
Escolha primeiro em %2 um tipo de máquina que tenha:
%3.</translation>
    </message>
    <message>
        <source>Support structures generation finished, but %1 support points got no support: a pillar from them would pass through the model. They are marked in red while supports are edited; add supports there by hand or turn the model.</source>
        <translation>A geração dos suportes foi concluída, mas %1 pontos de suporte ficaram sem suporte: um pilar a partir deles atravessaria o modelo. Eles ficam marcados em vermelho durante a edição dos suportes; adicione suportes ali manualmente ou gire o modelo.</translation>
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
        <translation>Quorane Standard Cinza</translation>
    </message>
    <message>
        <source>Quorane Standard White</source>
        <translation>Quorane Standard Branco</translation>
    </message>
    <message>
        <source>Quorane Standard Transparent</source>
        <translation>Quorane Standard Transparente</translation>
    </message>
    <message>
        <source>Quorane Standard Red</source>
        <translation>Quorane Standard Vermelho</translation>
    </message>
    <message>
        <source>Quorane Standard Green</source>
        <translation>Quorane Standard Verde</translation>
    </message>
    <message>
        <source>Quorane Standard Black</source>
        <translation>Quorane Standard Preto</translation>
    </message>
    <message>
        <source>Quorane ABS-like Grey</source>
        <translation>Quorane tipo ABS Cinza</translation>
    </message>
    <message>
        <source>Quorane Washable Grey</source>
        <translation>Quorane Lavável em água Cinza</translation>
    </message>
    <message>
        <source>Quorane Washable White</source>
        <translation>Quorane Lavável em água Branco</translation>
    </message>
    <message>
        <source>Quorane Washable Beige</source>
        <translation>Quorane Lavável em água Bege</translation>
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
        <translation>Margem</translation>
    </message>
</context>
<context>
    <name>resolution</name>
    <message>
        <source>General</source>
        <translation>Geral</translation>
    </message>
    <message>
        <source>VOV1200 Dental Cast (Crown &amp; Bridge)</source>
        <translation>VOV1200 Fundição dental (coroa &amp; ponte)</translation>
    </message>
    <message>
        <source>VOV1200 Dental Cast (Partial frame)</source>
        <translation>VOV1200 Fundição dental (estrutura parcial)</translation>
    </message>
    <message>
        <source>Vazizavod Guide HR</source>
        <translation>Vazizavod Guia HR</translation>
    </message>
    <message>
        <source>Vazizavod Tray HR</source>
        <translation>Vazizavod Moldeira HR</translation>
    </message>
    <message>
        <source>Vazizavod Cast HR</source>
        <translation>Vazizavod Fundição HR</translation>
    </message>
    <message>
        <source>Vazizavod Splint HR</source>
        <translation>Vazizavod Placa HR</translation>
    </message>
    <message>
        <source>Vazizavod Temp 385</source>
        <translation>Vazizavod Provisório 385</translation>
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
        <translation>Após o corte, os novos modelos ficam na posição original
e não são mais deslocados automaticamente.</translation>
    </message>
    <message>
        <source>Unsupported File Type</source>
        <translation>Tipo de arquivo não suportado</translation>
    </message>
    <message>
        <source>Hold Ctrl key and click-drag mouse left to add Cross Connection or Inclined Support.</source>
        <translation>Mantenha Ctrl pressionado e arraste com o botão esquerdo para adicionar uma conexão cruzada ou um suporte inclinado.</translation>
    </message>
    <message>
        <source>Press Ctrl button and mouse left to delete support in region selection.</source>
        <translation>Pressione Ctrl e o botão esquerdo para excluir os suportes em uma área selecionada.</translation>
    </message>
    <message>
        <source>Click mouse left to select supports need editing (hold Ctrl to do multi selection),
click mouse right to edit selected supports.</source>
        <translation>Clique com o botão esquerdo para selecionar os suportes a editar (Ctrl para seleção múltipla),
clique com o botão direito para editar os suportes selecionados.</translation>
    </message>
    <message>
        <source>Only add Auto Supports or do Clear Supports to the selected model.</source>
        <translation>Adicionar suportes automáticos ou limpar suportes apenas no modelo selecionado.</translation>
    </message>
    <message>
        <source>Used to ensure areas for generating supports on the model surface,
when value is higher, smaller angles of model surface in vertical
direction would not add supports.</source>
        <translation>Determina as áreas da superfície do modelo que recebem suportes.
Quanto maior o valor, mais faces com pequeno ângulo em relação à vertical
ficam sem suportes.</translation>
    </message>
    <message>
        <source>The diameter size of support and model contact part. The bigger
diameter the stronger support, and the harder to remove.</source>
        <translation>Diâmetro da parte de contato entre suporte e modelo. Quanto maior
o diâmetro, mais forte o suporte e mais difícil de remover.</translation>
    </message>
    <message>
        <source>The angle between tip slope and the vertical direction, a smaller
angle makes a longer tip.</source>
        <translation>Ângulo entre a inclinação da ponta e a vertical; um ângulo
menor gera uma ponta mais longa.</translation>
    </message>
    <message>
        <source>The diameter of support post, the larger the diameter of supporting
the stronger it will be, the more difficult to remove.</source>
        <translation>Diâmetro do pilar de suporte; quanto maior o diâmetro, mais
forte o suporte e mais difícil de remover.</translation>
    </message>
    <message>
        <source>The diameter of the bottom post, the larger the base diameter the
easier supports stick to the built plate, the more difficult to remove.</source>
        <translation>Diâmetro da base do pilar; quanto maior, melhor os suportes aderem
à plataforma e mais difícil é removê-los.</translation>
    </message>
    <message>
        <source>The height of the support at the bottom of the bold part, the higher the
base height, the stronger support bottom, the more difficult to remove.</source>
        <translation>Altura da parte grossa na base do suporte; quanto mais alta a base,
mais forte o pé do suporte e mais difícil de remover.</translation>
    </message>
    <message>
        <source>The spacing among posts, the smaller the value the closer the posts.</source>
        <translation>Espaçamento entre os pilares; quanto menor o valor, mais próximos eles ficam.</translation>
    </message>
    <message>
        <source>Put the model to the entered Raise Height, then generate Auto Supports.
0 means not changing model position.</source>
        <translation>Eleva o modelo à altura informada e depois gera os suportes automáticos.
0 significa não alterar a posição do modelo.</translation>
    </message>
    <message>
        <source>Connect the adjacent supports with a slash to get a stronger and more stable effect.</source>
        <translation>Liga os suportes vizinhos com uma barra diagonal para maior resistência e estabilidade.</translation>
    </message>
    <message>
        <source>Connect part of support points with two supports nearby, no more independent
supports exist, thus reducing inner support and saving filament.</source>
        <translation>Liga pontos de suporte a dois suportes próximos, sem suportes isolados,
reduzindo os suportes internos e economizando material.</translation>
    </message>
    <message>
        <source>Add a sphere ball at the end of support where support has contact with
model, making it more solid to connect support and model.</source>
        <translation>Adiciona uma esfera na ponta do suporte que toca o modelo,
para uma ligação mais firme entre suporte e modelo.</translation>
    </message>
    <message>
        <source>Bigger size in ball diameter make it more solid to connect support and
model but harder to remove the ball support after printing.</source>
        <translation>Uma esfera de diâmetro maior liga com mais firmeza suporte e modelo,
mas é mais difícil de remover após a impressão.</translation>
    </message>
    <message>
        <source>Only generate supports automatically at the bottom of the model.</source>
        <translation>Gera suportes automáticos apenas na parte inferior do modelo.</translation>
    </message>
    <message>
        <source>Determine which parts of model belong to the bottom, in which thickness
range will generate Auto Supports.</source>
        <translation>Determina quais partes do modelo pertencem à base: nesta faixa
de espessura são gerados os suportes automáticos.</translation>
    </message>
    <message>
        <source>Generate supports which can contact with build plate only.</source>
        <translation>Gera apenas suportes que se apoiam na plataforma.</translation>
    </message>
    <message>
        <source>Setting variable layer height and ratio in specified Z-axis height, which all can be modified
by right click the model layer height column and add or delete variable layer height.</source>
        <translation>Define a altura de camada variável e a proporção em uma altura Z indicada; tudo pode ser alterado
clicando com o botão direito na coluna de alturas de camada do modelo para adicionar ou excluir alturas variáveis.</translation>
    </message>
    <message>
        <source>Set the ratio of the variable layer height relative to the base layer height,
which is set in the Expert Mode dialog box.</source>
        <translation>Proporção da altura de camada variável em relação à altura de camada base,
definida na caixa de diálogo do modo especialista.</translation>
    </message>
    <message>
        <source>Add setting of variable layer height and ratio in specified model height.</source>
        <translation>Adiciona uma altura de camada variável e a proporção na altura indicada do modelo.</translation>
    </message>
    <message>
        <source>Delete setting of variable layer height and ratio in specified model height.</source>
        <translation>Exclui a altura de camada variável e a proporção na altura indicada do modelo.</translation>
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
        <translation>Edite seus modelos</translation>
    </message>
    <message>
        <source>Turn, pan and zoom the view; the models stay put.</source>
        <translation>Gire, mova e aproxime a vista; os modelos ficam no lugar.</translation>
    </message>
    <message>
        <source>Drag a picked model over the plate, or type its position.</source>
        <translation>Arraste um modelo selecionado pela plataforma ou digite a posição.</translation>
    </message>
    <message>
        <source>Turn a picked model, or lay one of its faces on the plate.</source>
        <translation>Gire um modelo selecionado ou apoie uma de suas faces na plataforma.</translation>
    </message>
    <message>
        <source>Make a picked model larger or smaller.</source>
        <translation>Aumente ou reduza um modelo selecionado.</translation>
    </message>
    <message>
        <source>Cut a picked model in two with a plane.</source>
        <translation>Corte um modelo selecionado em dois com um plano.</translation>
    </message>
    <message>
        <source>From model to print</source>
        <translation>Do modelo à impressão</translation>
    </message>
    <message>
        <source>Put models, projects or sliced files on the plate.</source>
        <translation>Coloque modelos, projetos ou arquivos fatiados na plataforma.</translation>
    </message>
    <message>
        <source>Add supports automatically or place them one by one.</source>
        <translation>Adicione suportes automaticamente ou posicione-os um a um.</translation>
    </message>
    <message>
        <source>Slice the plate for your machine and send or save the job.</source>
        <translation>Fatie a plataforma para sua máquina e envie ou salve o trabalho.</translation>
    </message>
    <message>
        <source>Next steps</source>
        <translation>Próximos passos</translation>
    </message>
    <message>
        <source>Menus</source>
        <translation>Menus</translation>
    </message>
    <message>
        <source>Slicing</source>
        <translation>Fatiamento</translation>
    </message>
    <message>
        <source>Printing</source>
        <translation>Impressão</translation>
    </message>
    <message>
        <source>This tour</source>
        <translation>Este tour</translation>
    </message>
    <message>
        <source>Everything else is in the menus above the view: files, editing, printing, the view and help.</source>
        <translation>Todo o resto está nos menus acima da vista: arquivos, edição, impressão, exibição e ajuda.</translation>
    </message>
    <message>
        <source>Print opens the slice settings: check the machine, the resin and the layer height, then slice.</source>
        <translation>Imprimir abre as configurações de fatiamento: confira a máquina, a resina e a altura da camada e depois fatie.</translation>
    </message>
    <message>
        <source>Connect the printer from the Print menu to send the sliced job, or save the file and print it from a USB stick.</source>
        <translation>Conecte a impressora pelo menu Imprimir para enviar o trabalho fatiado, ou salve o arquivo e imprima-o a partir de um pen drive.</translation>
    </message>
    <message>
        <source>You can take this tour again at any time: %1 &gt; %2.</source>
        <translation>Você pode refazer este tour a qualquer momento: %1 &gt; %2.</translation>
    </message>
</context>
</TS>
