<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="zh_CN" sourcelanguage="en_US">
<context>
    <name>CheckUpdateDlg</name>
    <message>
        <source>The update service is not configured.</source>
        <translation>未配置更新服务。</translation>
    </message>
</context>
<context>
    <name>FeedbackDlg</name>
    <message>
        <source>Feedback is not configured.</source>
        <translation>未配置反馈服务。</translation>
    </message>
</context>
<context>
    <name>PrintDlgMgr</name>
    <message>
        <source>The file name holds a line break or another control character, which the printer cannot take. Please rename the file before printing.</source>
        <translation>文件名含有换行符或其他控制字符，打印机无法接受。请在打印前重命名文件。</translation>
    </message>
</context>
<context>
    <name>QAbstractSpinBox</name>
    <message>
        <source>&amp;Step up</source>
        <translation>升高(&amp;S)</translation>
    </message>
    <message>
        <source>Step &amp;down</source>
        <translation>降低(&amp;D)</translation>
    </message>
    <message>
        <source>&amp;Select All</source>
        <translation>全选(&amp;S)</translation>
    </message>
</context>
<context>
    <name>QColorDialog</name>
    <message>
        <source>Select Color</source>
        <translation>选择颜色</translation>
    </message>
    <message>
        <source>Hu&amp;e:</source>
        <translation>色相(&amp;E)：</translation>
    </message>
    <message>
        <source>&amp;Sat:</source>
        <translation>饱和度(&amp;S)：</translation>
    </message>
    <message>
        <source>&amp;Val:</source>
        <translation>明度(&amp;V)：</translation>
    </message>
    <message>
        <source>&amp;Red:</source>
        <translation>红(&amp;R)：</translation>
    </message>
    <message>
        <source>&amp;Green:</source>
        <translation>绿(&amp;G)：</translation>
    </message>
    <message>
        <source>Bl&amp;ue:</source>
        <translation>蓝(&amp;U)：</translation>
    </message>
    <message>
        <source>A&amp;lpha channel:</source>
        <translation>透明度通道(&amp;A)：</translation>
    </message>
    <message>
        <source>&amp;Basic colors</source>
        <translation>基本颜色(&amp;B)</translation>
    </message>
    <message>
        <source>&amp;Custom colors</source>
        <translation>自定义颜色(&amp;C)</translation>
    </message>
    <message>
        <source>Cursor at %1, %2, color: %3
Press ESC to cancel</source>
        <translation>光标位于 %1, %2,颜色：%3
按 ESC 取消</translation>
    </message>
    <message>
        <source>&amp;Add to Custom Colors</source>
        <translation>添加到自定义颜色(&amp;A)</translation>
    </message>
    <message>
        <source>Pick Screen Color</source>
        <translation>拾取屏幕颜色</translation>
    </message>
</context>
<context>
    <name>QDialog</name>
    <message>
        <source>What&apos;s This?</source>
        <translation>这是什么？</translation>
    </message>
</context>
<context>
    <name>QDialogButtonBox</name>
    <message>
        <source>&amp;OK</source>
        <translation>确定(&amp;O)</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>取消</translation>
    </message>
</context>
<context>
    <name>QFileDialog</name>
    <message>
        <source>All Files (*)</source>
        <translation>所有文件 (*)</translation>
    </message>
    <message>
        <source>Directories</source>
        <translation>目录</translation>
    </message>
    <message>
        <source>&amp;Open</source>
        <translation>打开(&amp;O)</translation>
    </message>
    <message>
        <source>&amp;Save</source>
        <translation>保存(&amp;S)</translation>
    </message>
    <message>
        <source>Open</source>
        <translation>打开</translation>
    </message>
    <message>
        <source>%1 already exists.
Do you want to replace it?</source>
        <translation>%1 已存在。
您想要替换它吗？</translation>
    </message>
    <message>
        <source>%1
File not found.
Please verify the correct file name was given.</source>
        <translation>%1
文件未找到。
请检查指定的文件名是否正确。</translation>
    </message>
    <message>
        <source>My Computer</source>
        <translation>我的电脑</translation>
    </message>
    <message>
        <source>&amp;Rename</source>
        <translation>重命名(&amp;R)</translation>
    </message>
    <message>
        <source>&amp;Delete</source>
        <translation>删除(&amp;D)</translation>
    </message>
    <message>
        <source>Show &amp;hidden files</source>
        <translation>显示隐藏文件(&amp;H)</translation>
    </message>
    <message>
        <source>Back</source>
        <translation>后退</translation>
    </message>
    <message>
        <source>Parent Directory</source>
        <translation>父目录</translation>
    </message>
    <message>
        <source>List View</source>
        <translation>列表视图</translation>
    </message>
    <message>
        <source>Detail View</source>
        <translation>详情视图</translation>
    </message>
    <message>
        <source>Files of type:</source>
        <translation>文件类型：</translation>
    </message>
    <message>
        <source>Directory:</source>
        <translation>目录：</translation>
    </message>
    <message>
        <source>%1
Directory not found.
Please verify the correct directory name was given.</source>
        <translation>%1
目录未找到。
请检查指定的目录名是否正确。</translation>
    </message>
    <message>
        <source>&apos;%1&apos; is write protected.
Do you want to delete it anyway?</source>
        <translation>“%1”已被写入保护。
您仍然想要删除它吗？</translation>
    </message>
    <message>
        <source>Are sure you want to delete &apos;%1&apos;?</source>
        <translation>确定要删除“%1”吗？</translation>
    </message>
    <message>
        <source>Could not delete directory.</source>
        <translation>无法删除目录。</translation>
    </message>
    <message>
        <source>Recent Places</source>
        <translation>最近位置</translation>
    </message>
    <message>
        <source>Save As</source>
        <translation>另存为</translation>
    </message>
    <message>
        <source>Drive</source>
        <translation>驱动器</translation>
    </message>
    <message>
        <source>File</source>
        <translation>文件</translation>
    </message>
    <message>
        <source>Unknown</source>
        <translation>未知</translation>
    </message>
    <message>
        <source>Find Directory</source>
        <translation>查找目录</translation>
    </message>
    <message>
        <source>Show </source>
        <translation>显示 </translation>
    </message>
    <message>
        <source>Forward</source>
        <translation>前进</translation>
    </message>
    <message>
        <source>New Folder</source>
        <translation>新建文件夹</translation>
    </message>
    <message>
        <source>&amp;New Folder</source>
        <translation>新建文件夹(&amp;N)</translation>
    </message>
    <message>
        <source>&amp;Choose</source>
        <translation>选择(&amp;C)</translation>
    </message>
    <message>
        <source>Remove</source>
        <translation>移除</translation>
    </message>
    <message>
        <source>File &amp;name:</source>
        <translation>文件名称(&amp;N)：</translation>
    </message>
    <message>
        <source>Look in:</source>
        <translation>查找范围：</translation>
    </message>
    <message>
        <source>Create New Folder</source>
        <translation>新建文件夹</translation>
    </message>
    <message>
        <source>All Files (*.*)</source>
        <translation>所有文件 (*.*)</translation>
    </message>
</context>
<context>
    <name>QGnomeTheme</name>
    <message>
        <source>&amp;Cancel</source>
        <translation>取消(&amp;C)</translation>
    </message>
</context>
<context>
    <name>QLineEdit</name>
    <message>
        <source>&amp;Undo</source>
        <translation>撤消(&amp;U)</translation>
    </message>
    <message>
        <source>&amp;Redo</source>
        <translation>重做(&amp;R)</translation>
    </message>
    <message>
        <source>Cu&amp;t</source>
        <translation>剪切(&amp;T)</translation>
    </message>
    <message>
        <source>&amp;Copy</source>
        <translation>复制(&amp;C)</translation>
    </message>
    <message>
        <source>&amp;Paste</source>
        <translation>粘贴(&amp;P)</translation>
    </message>
    <message>
        <source>Delete</source>
        <translation>删除</translation>
    </message>
    <message>
        <source>Select All</source>
        <translation>全选</translation>
    </message>
</context>
<context>
    <name>QPlatformTheme</name>
    <message>
        <source>&amp;Yes</source>
        <translation>是(&amp;Y)</translation>
    </message>
    <message>
        <source>&amp;No</source>
        <translation>否(&amp;N)</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>取消</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>确定</translation>
    </message>
</context>
<context>
    <name>QWidgetTextControl</name>
    <message>
        <source>&amp;Undo</source>
        <translation>撤消(&amp;U)</translation>
    </message>
    <message>
        <source>&amp;Redo</source>
        <translation>重做(&amp;R)</translation>
    </message>
    <message>
        <source>Cu&amp;t</source>
        <translation>剪切(&amp;T)</translation>
    </message>
    <message>
        <source>&amp;Copy</source>
        <translation>复制(&amp;C)</translation>
    </message>
    <message>
        <source>&amp;Paste</source>
        <translation>粘贴(&amp;P)</translation>
    </message>
    <message>
        <source>Delete</source>
        <translation>删除</translation>
    </message>
    <message>
        <source>Select All</source>
        <translation>全选</translation>
    </message>
</context>
<context>
    <name>TaskAbortMgr</name>
    <message>
        <source>The task has not stopped yet. Please wait a moment and try again.</source>
        <translation>任务尚未停止，请稍候再试。</translation>
    </message>
</context>
<context>
    <name>count</name>
    <message>
        <source>Layers</source>
        <translation>层</translation>
    </message>
</context>
<context>
    <name>cut</name>
    <message>
        <source>Direction</source>
        <translation>方向</translation>
    </message>
    <message>
        <source>Position</source>
        <translation>位置</translation>
    </message>
</context>
<context>
    <name>def</name>
    <message>
        <source>About Quendralix</source>
        <translation>关于 Quendralix</translation>
    </message>
    <message>
        <source>Quendralix</source>
        <translation>Quendralix</translation>
    </message>
    <message>
        <source>Connect Machine</source>
        <translation>连接打印机</translation>
    </message>
    <message>
        <source>Check for Updates</source>
        <translation>检查更新</translation>
    </message>
    <message>
        <source>Set Cut Plane</source>
        <translation>设置切割平面</translation>
    </message>
    <message>
        <source>Edit Support</source>
        <translation>编辑支撑</translation>
    </message>
    <message>
        <source>Error</source>
        <translation>错误</translation>
    </message>
    <message>
        <source>File List</source>
        <translation>文件列表</translation>
    </message>
    <message>
        <source>Hole Options</source>
        <translation>孔选项</translation>
    </message>
    <message>
        <source>Extract Shell Options</source>
        <translation>抽壳选项</translation>
    </message>
    <message>
        <source>Information</source>
        <translation>提示</translation>
    </message>
    <message>
        <source>Set Position</source>
        <translation>设置位置</translation>
    </message>
    <message>
        <source>Preferences</source>
        <translation>首选项</translation>
    </message>
    <message>
        <source>Set Rotation</source>
        <translation>设置旋转</translation>
    </message>
    <message>
        <source>Save New Material</source>
        <translation>保存新材料</translation>
    </message>
    <message>
        <source>Save New Profile</source>
        <translation>保存新配置</translation>
    </message>
    <message>
        <source>Set Dimensions</source>
        <translation>设置尺寸</translation>
    </message>
    <message>
        <source>Select a file for loading</source>
        <translation>选择要载入的文件</translation>
    </message>
    <message>
        <source>Select type of Machine</source>
        <translation>选择机型</translation>
    </message>
    <message>
        <source>Select a path for saving file</source>
        <translation>选择保存路径</translation>
    </message>
    <message>
        <source>Print</source>
        <translation>打印</translation>
    </message>
    <message>
        <source>Supports Options</source>
        <translation>支撑选项</translation>
    </message>
    <message>
        <source>Feedback</source>
        <translation>反馈</translation>
    </message>
    <message>
        <source>Set View</source>
        <translation>设置视图</translation>
    </message>
    <message>
        <source>Warning</source>
        <translation>警告</translation>
    </message>
    <message>
        <source>Contact Us</source>
        <translation>联系我们</translation>
    </message>
    <message>
        <source>&amp;File</source>
        <translation>文件(&amp;F)</translation>
    </message>
    <message>
        <source>&amp;Edit</source>
        <translation>编辑(&amp;E)</translation>
    </message>
    <message>
        <source>&amp;Print</source>
        <translation>打印(&amp;P)</translation>
    </message>
    <message>
        <source>&amp;View</source>
        <translation>视图(&amp;V)</translation>
    </message>
    <message>
        <source>&amp;Help</source>
        <translation>帮助(&amp;H)</translation>
    </message>
    <message>
        <source>New Project</source>
        <translation>新建项目</translation>
    </message>
    <message>
        <source>Save Project</source>
        <translation>保存项目</translation>
    </message>
    <message>
        <source>Load File...</source>
        <translation>载入文件...</translation>
    </message>
    <message>
        <source>Save As...</source>
        <translation>另存为...</translation>
    </message>
    <message>
        <source>Examples</source>
        <translation>示例</translation>
    </message>
    <message>
        <source>Recent Files</source>
        <translation>最近文件</translation>
    </message>
    <message>
        <source>Clear recent files</source>
        <translation>清除最近文件</translation>
    </message>
    <message>
        <source>Quit</source>
        <translation>退出</translation>
    </message>
    <message>
        <source>Undo</source>
        <translation>撤销</translation>
    </message>
    <message>
        <source>Redo</source>
        <translation>重做</translation>
    </message>
    <message>
        <source>Empty Undo-Stack</source>
        <translation>清空撤销记录</translation>
    </message>
    <message>
        <source>Select All</source>
        <translation>全选</translation>
    </message>
    <message>
        <source>Duplicate</source>
        <translation>复制</translation>
    </message>
    <message>
        <source>Delete</source>
        <translation>删除</translation>
    </message>
    <message>
        <source>Auto Layout All</source>
        <translation>全部自动排布</translation>
    </message>
    <message>
        <source>Mirror Models</source>
        <translation>镜像模型</translation>
    </message>
    <message>
        <source>Mirror X</source>
        <translation>X 镜像</translation>
    </message>
    <message>
        <source>Mirror Y</source>
        <translation>Y 镜像</translation>
    </message>
    <message>
        <source>Mirror Z</source>
        <translation>Z 镜像</translation>
    </message>
    <message>
        <source>Repair Models</source>
        <translation>修复模型</translation>
    </message>
    <message>
        <source>Supports</source>
        <translation>支撑</translation>
    </message>
    <message>
        <source>Leading Hole</source>
        <translation>引流孔</translation>
    </message>
    <message>
        <source>Extract Shell</source>
        <translation>抽壳</translation>
    </message>
    <message>
        <source>Multi-Stacking</source>
        <translation>多层堆叠</translation>
    </message>
    <message>
        <source>Disconnect</source>
        <translation>断开连接</translation>
    </message>
    <message>
        <source>Machine Type</source>
        <translation>机型</translation>
    </message>
    <message>
        <source>Perspective</source>
        <translation>透视</translation>
    </message>
    <message>
        <source>Orthographic</source>
        <translation>正交</translation>
    </message>
    <message>
        <source>Home View</source>
        <translation>默认视图</translation>
    </message>
    <message>
        <source>Top View</source>
        <translation>俯视图</translation>
    </message>
    <message>
        <source>Bottom View</source>
        <translation>仰视图</translation>
    </message>
    <message>
        <source>Left View</source>
        <translation>左视图</translation>
    </message>
    <message>
        <source>Right View</source>
        <translation>右视图</translation>
    </message>
    <message>
        <source>Front View</source>
        <translation>前视图</translation>
    </message>
    <message>
        <source>Back View</source>
        <translation>后视图</translation>
    </message>
    <message>
        <source>Show Model Outline</source>
        <translation>显示模型轮廓</translation>
    </message>
    <message>
        <source>Show Model Slice Outline</source>
        <translation>显示切片轮廓</translation>
    </message>
    <message>
        <source>Show Steep Overhang</source>
        <translation>显示陡峭悬垂</translation>
    </message>
    <message>
        <source>Show Support Points Only</source>
        <translation>仅显示支撑点</translation>
    </message>
    <message>
        <source>Enable/Disable</source>
        <translation>启用/禁用</translation>
    </message>
    <message>
        <source>Set Overhang Threshold</source>
        <translation>设置悬垂阈值</translation>
    </message>
    <message>
        <source>Help Contents</source>
        <translation>帮助内容</translation>
    </message>
    <message>
        <source>First Run Wizard</source>
        <translation>新手向导</translation>
    </message>
    <message>
        <source>Model Sharing</source>
        <translation>模型分享</translation>
    </message>
    <message>
        <source>Load</source>
        <translation>载入</translation>
    </message>
    <message>
        <source>View</source>
        <translation>视图</translation>
    </message>
    <message>
        <source>Move</source>
        <translation>移动</translation>
    </message>
    <message>
        <source>Rotate</source>
        <translation>旋转</translation>
    </message>
    <message>
        <source>Scale</source>
        <translation>缩放</translation>
    </message>
    <message>
        <source>Cut</source>
        <translation>切割</translation>
    </message>
    <message>
        <source>Reset</source>
        <translation>重置</translation>
    </message>
    <message>
        <source>On Platform</source>
        <translation>放到平台</translation>
    </message>
    <message>
        <source>On Platform Separately</source>
        <translation>分别放到平台</translation>
    </message>
    <message>
        <source>Center</source>
        <translation>居中</translation>
    </message>
    <message>
        <source>Inches-&gt;mm</source>
        <translation>英寸-&gt;毫米</translation>
    </message>
    <message>
        <source>mm-&gt;Inches</source>
        <translation>毫米-&gt;英寸</translation>
    </message>
    <message>
        <source>Maximun</source>
        <translation>最大化</translation>
    </message>
    <message>
        <source>Start Cut</source>
        <translation>开始切割</translation>
    </message>
    <message>
        <source>Use Right Extruder</source>
        <translation>使用右喷头</translation>
    </message>
    <message>
        <source>Use Left Extruder</source>
        <translation>使用左喷头</translation>
    </message>
    <message>
        <source>Abort</source>
        <translation>中止</translation>
    </message>
    <message>
        <source>Back</source>
        <translation>返回</translation>
    </message>
    <message>
        <source>Add</source>
        <translation>添加</translation>
    </message>
    <message>
        <source>Edit</source>
        <translation>编辑</translation>
    </message>
    <message>
        <source>Model Select</source>
        <translation>选择模型</translation>
    </message>
    <message>
        <source>Auto Supports</source>
        <translation>自动支撑</translation>
    </message>
    <message>
        <source>Clear Supports</source>
        <translation>清除支撑</translation>
    </message>
    <message>
        <source>Split Holes</source>
        <translation>打孔</translation>
    </message>
    <message>
        <source>Clear Holes</source>
        <translation>清除孔</translation>
    </message>
    <message>
        <source>Layer Operators</source>
        <translation>层操作</translation>
    </message>
    <message>
        <source>Brackets Options</source>
        <translation>支架选项</translation>
    </message>
    <message>
        <source>Clear Posts</source>
        <translation>清除支柱</translation>
    </message>
    <message>
        <source>Add/Delete</source>
        <translation>添加/删除</translation>
    </message>
    <message>
        <source>Done</source>
        <translation>完成</translation>
    </message>
    <message>
        <source>Repair model</source>
        <translation>修复模型</translation>
    </message>
    <message>
        <source>Delete model</source>
        <translation>删除模型</translation>
    </message>
    <message>
        <source>Ignore</source>
        <translation>忽略</translation>
    </message>
    <message>
        <source>Save As New</source>
        <translation>另存为新的</translation>
    </message>
    <message>
        <source>Remove</source>
        <translation>移除</translation>
    </message>
    <message>
        <source>Save Configuration</source>
        <translation>保存配置</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>取消</translation>
    </message>
    <message>
        <source>Connect</source>
        <translation>连接</translation>
    </message>
    <message>
        <source>Continue</source>
        <translation>继续</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>确定</translation>
    </message>
    <message>
        <source>Rescan</source>
        <translation>重新扫描</translation>
    </message>
    <message>
        <source>Restore Defaults</source>
        <translation>恢复默认</translation>
    </message>
    <message>
        <source>Skip This Version</source>
        <translation>跳过此版本</translation>
    </message>
    <message>
        <source>Submit</source>
        <translation>提交</translation>
    </message>
    <message>
        <source>More Options &gt;&gt;</source>
        <translation>更多选项 &gt;&gt;</translation>
    </message>
    <message>
        <source>Draw With Mouse</source>
        <translation>鼠标绘制</translation>
    </message>
    <message>
        <source>Plane X</source>
        <translation>X 平面</translation>
    </message>
    <message>
        <source>Plane Y</source>
        <translation>Y 平面</translation>
    </message>
    <message>
        <source>Plane Z</source>
        <translation>Z 平面</translation>
    </message>
    <message>
        <source>Keep parts in place</source>
        <translation>保持部件位置</translation>
    </message>
    <message>
        <source>Estimated Print Time</source>
        <translation>预计打印时间</translation>
    </message>
    <message>
        <source>Estimated Material</source>
        <translation>预计耗材</translation>
    </message>
    <message>
        <source>Hours</source>
        <translation>小时</translation>
    </message>
    <message>
        <source>Minutes</source>
        <translation>分钟</translation>
    </message>
    <message>
        <source>Millilitre</source>
        <translation>毫升</translation>
    </message>
    <message>
        <source>Machine Status</source>
        <translation>打印机状态</translation>
    </message>
    <message>
        <source>Ready</source>
        <translation>就绪</translation>
    </message>
    <message>
        <source>Busy</source>
        <translation>忙碌</translation>
    </message>
    <message>
        <source>Preheat</source>
        <translation>预热</translation>
    </message>
    <message>
        <source>Printing</source>
        <translation>打印</translation>
    </message>
    <message>
        <source>Paused</source>
        <translation>已暂停</translation>
    </message>
    <message>
        <source>Homing</source>
        <translation>归零中</translation>
    </message>
    <message>
        <source>Print Progress</source>
        <translation>打印进度</translation>
    </message>
    <message>
        <source>Print Controls</source>
        <translation>打印控制</translation>
    </message>
    <message>
        <source>Pause</source>
        <translation>暂停</translation>
    </message>
    <message>
        <source>Cutting model...</source>
        <translation>正在切割模型...</translation>
    </message>
    <message>
        <source>Spliting holes...</source>
        <translation>正在打孔...</translation>
    </message>
    <message>
        <source>Generating support structures...</source>
        <translation>正在生成支撑结构...</translation>
    </message>
    <message>
        <source>Preprocessing for adding supports...</source>
        <translation>正在为添加支撑做预处理...</translation>
    </message>
    <message>
        <source>Extracting shells of selected models...</source>
        <translation>正在对所选模型抽壳...</translation>
    </message>
    <message>
        <source>Loading file</source>
        <translation>正在载入文件</translation>
    </message>
    <message>
        <source>Saving file</source>
        <translation>正在保存文件</translation>
    </message>
    <message>
        <source>Streaming printing file...</source>
        <translation>正在传输打印文件...</translation>
    </message>
    <message>
        <source>Slicing model...</source>
        <translation>正在切片...</translation>
    </message>
    <message>
        <source>Repairing model...</source>
        <translation>正在修复模型...</translation>
    </message>
    <message>
        <source>Connect Mode</source>
        <translation>连接方式</translation>
    </message>
    <message>
        <source>Select Machine</source>
        <translation>选择打印机</translation>
    </message>
    <message>
        <source>Select Serial</source>
        <translation>选择串口</translation>
    </message>
    <message>
        <source>IP Address (port)</source>
        <translation>IP 地址 (端口)</translation>
    </message>
    <message>
        <source>Ethernet</source>
        <translation>以太网</translation>
    </message>
    <message>
        <source>I want to</source>
        <translation>我想要</translation>
    </message>
    <message>
        <source>Preview</source>
        <translation>预览</translation>
    </message>
    <message>
        <source>Print When Slice Done</source>
        <translation>切片完成后打印</translation>
    </message>
    <message>
        <source>Material Type</source>
        <translation>材料类型</translation>
    </message>
    <message>
        <source>Operation</source>
        <translation>操作</translation>
    </message>
    <message>
        <source>Enter a name for the new material</source>
        <translation>输入新材料的名称</translation>
    </message>
    <message>
        <source>Layer Height</source>
        <translation>层厚</translation>
    </message>
    <message>
        <source>Exposure Time</source>
        <translation>曝光时间</translation>
    </message>
    <message>
        <source>Base Time</source>
        <translation>底层时间</translation>
    </message>
    <message>
        <source>Attach Layer</source>
        <translation>附着层数</translation>
    </message>
    <message>
        <source>Attach Time</source>
        <translation>附着时间</translation>
    </message>
    <message>
        <source>Gradual Time Layers</source>
        <translation>过渡层数</translation>
    </message>
    <message>
        <source>Size Adjust</source>
        <translation>尺寸补偿</translation>
    </message>
    <message>
        <source>X Adjust</source>
        <translation>X 补偿</translation>
    </message>
    <message>
        <source>Y Adjust</source>
        <translation>Y 补偿</translation>
    </message>
    <message>
        <source>Outline Compensation</source>
        <translation>轮廓补偿</translation>
    </message>
    <message>
        <source>Infill</source>
        <translation>填充</translation>
    </message>
    <message>
        <source>Fill Density</source>
        <translation>填充密度</translation>
    </message>
    <message>
        <source>Shell Thickness</source>
        <translation>壳厚</translation>
    </message>
    <message>
        <source>Infill Thickness</source>
        <translation>填充厚度</translation>
    </message>
    <message>
        <source>Hollow Base</source>
        <translation>镂空底座</translation>
    </message>
    <message>
        <source>Light Intensity</source>
        <translation>光强</translation>
    </message>
    <message>
        <source>Raft</source>
        <translation>底座</translation>
    </message>
    <message>
        <source>Mode</source>
        <translation>模式</translation>
    </message>
    <message>
        <source>Base Mode</source>
        <translation>底座模式</translation>
    </message>
    <message>
        <source>Bevel Edge</source>
        <translation>斜边</translation>
    </message>
    <message>
        <source>Shape</source>
        <translation>形状</translation>
    </message>
    <message>
        <source>Rectangle</source>
        <translation>矩形</translation>
    </message>
    <message>
        <source>Projection of Models</source>
        <translation>模型投影</translation>
    </message>
    <message>
        <source>Thickness</source>
        <translation>厚度</translation>
    </message>
    <message>
        <source>Others</source>
        <translation>其他</translation>
    </message>
    <message>
        <source>Space Between Support And Model</source>
        <translation>支撑与模型间距</translation>
    </message>
    <message>
        <source>Supports Type</source>
        <translation>支撑类型</translation>
    </message>
    <message>
        <source>Columnar</source>
        <translation>柱状</translation>
    </message>
    <message>
        <source>Select Profile</source>
        <translation>选择配置</translation>
    </message>
    <message>
        <source>Enter a name for the new profile</source>
        <translation>输入新配置的名称</translation>
    </message>
    <message>
        <source>General</source>
        <translation>常规</translation>
    </message>
    <message>
        <source>Overhang Threshold</source>
        <translation>悬垂阈值</translation>
    </message>
    <message>
        <source>Raise Height</source>
        <translation>抬升高度</translation>
    </message>
    <message>
        <source>Cross Connection</source>
        <translation>交叉连接</translation>
    </message>
    <message>
        <source>Y-shaped Connection</source>
        <translation>Y 形连接</translation>
    </message>
    <message>
        <source>Post Size</source>
        <translation>支柱尺寸</translation>
    </message>
    <message>
        <source>Tip Diameter</source>
        <translation>触点直径</translation>
    </message>
    <message>
        <source>Tip Angle</source>
        <translation>触点角度</translation>
    </message>
    <message>
        <source>Post Diameter</source>
        <translation>支柱直径</translation>
    </message>
    <message>
        <source>Post Space</source>
        <translation>支柱间距</translation>
    </message>
    <message>
        <source>Base Diameter</source>
        <translation>底座直径</translation>
    </message>
    <message>
        <source>Base Height</source>
        <translation>底座高度</translation>
    </message>
    <message>
        <source>Trunk Size</source>
        <translation>主干尺寸</translation>
    </message>
    <message>
        <source>Trunk Diameter</source>
        <translation>主干直径</translation>
    </message>
    <message>
        <source>Trunk Base Diameter</source>
        <translation>主干底座直径</translation>
    </message>
    <message>
        <source>Trunk Base Height</source>
        <translation>主干底座高度</translation>
    </message>
    <message>
        <source>Enable Tip Ball</source>
        <translation>启用触点球</translation>
    </message>
    <message>
        <source>Enable</source>
        <translation>启用</translation>
    </message>
    <message>
        <source>Disable</source>
        <translation>禁用</translation>
    </message>
    <message>
        <source>Tip Ball Diameter</source>
        <translation>触点球直径</translation>
    </message>
    <message>
        <source>Bottom Support Only</source>
        <translation>仅底部支撑</translation>
    </message>
    <message>
        <source>Bottom Thickness</source>
        <translation>底部厚度</translation>
    </message>
    <message>
        <source>Exterior Only</source>
        <translation>仅外部</translation>
    </message>
    <message>
        <source>&lt;different values&gt;</source>
        <translation>&lt;不同的值&gt;</translation>
    </message>
    <message>
        <source>Platform</source>
        <translation>平台</translation>
    </message>
    <message>
        <source>Platform Height</source>
        <translation>平台高度</translation>
    </message>
    <message>
        <source>Platform Thickness</source>
        <translation>平台厚度</translation>
    </message>
    <message>
        <source>Platform Shape</source>
        <translation>平台形状</translation>
    </message>
    <message>
        <source>Hexgon Hollow</source>
        <translation>六边形镂空</translation>
    </message>
    <message>
        <source>Solid</source>
        <translation>实心</translation>
    </message>
    <message>
        <source>Post</source>
        <translation>支柱</translation>
    </message>
    <message>
        <source>Top Diameter</source>
        <translation>顶部直径</translation>
    </message>
    <message>
        <source>Top Height</source>
        <translation>顶部高度</translation>
    </message>
    <message>
        <source>Bottom Diameter</source>
        <translation>底部直径</translation>
    </message>
    <message>
        <source>Bottom Height</source>
        <translation>底部高度</translation>
    </message>
    <message>
        <source>Cylinder</source>
        <translation>圆柱</translation>
    </message>
    <message>
        <source>Frustum</source>
        <translation>圆台</translation>
    </message>
    <message>
        <source>Cuboid</source>
        <translation>长方体</translation>
    </message>
    <message>
        <source>Hole Depth</source>
        <translation>孔深</translation>
    </message>
    <message>
        <source>Hole Diameter</source>
        <translation>孔径</translation>
    </message>
    <message>
        <source>Hole Size</source>
        <translation>孔尺寸</translation>
    </message>
    <message>
        <source>Restrict Hole Direction</source>
        <translation>限制孔方向</translation>
    </message>
    <message>
        <source>Hole Direction</source>
        <translation>孔方向</translation>
    </message>
    <message>
        <source>Not Restricted</source>
        <translation>不限制</translation>
    </message>
    <message>
        <source>Vertical</source>
        <translation>竖直</translation>
    </message>
    <message>
        <source>Horizontal</source>
        <translation>水平</translation>
    </message>
    <message>
        <source>X-Axis</source>
        <translation>X 轴</translation>
    </message>
    <message>
        <source>Y-Axis</source>
        <translation>Y 轴</translation>
    </message>
    <message>
        <source>Precision</source>
        <translation>精度</translation>
    </message>
    <message>
        <source>Add New Layer</source>
        <translation>添加新层</translation>
    </message>
    <message>
        <source>Delete Current Layer</source>
        <translation>删除当前层</translation>
    </message>
    <message>
        <source>Copy Current Layer</source>
        <translation>复制当前层</translation>
    </message>
    <message>
        <source>Add/Delete Layer Height</source>
        <translation>添加/删除层厚</translation>
    </message>
    <message>
        <source>Add Layer Height</source>
        <translation>添加层厚</translation>
    </message>
    <message>
        <source>Delete Layer Height</source>
        <translation>删除层厚</translation>
    </message>
    <message>
        <source>Auto layout newly-imported model</source>
        <translation>自动排布新导入的模型</translation>
    </message>
    <message>
        <source>Check for Updates after start up</source>
        <translation>启动后检查更新</translation>
    </message>
    <message>
        <source>Yes</source>
        <translation>是</translation>
    </message>
    <message>
        <source>No</source>
        <translation>否</translation>
    </message>
    <message>
        <source>Font Size</source>
        <translation>字号</translation>
    </message>
    <message>
        <source>Language</source>
        <translation>语言</translation>
    </message>
    <message>
        <source>Large</source>
        <translation>大</translation>
    </message>
    <message>
        <source>Middle</source>
        <translation>中</translation>
    </message>
    <message>
        <source>Small</source>
        <translation>小</translation>
    </message>
    <message>
        <source>Version</source>
        <translation>版本</translation>
    </message>
    <message>
        <source>Bits</source>
        <translation>位</translation>
    </message>
    <message>
        <source>Free software under the GNU General Public License, version 3 or later.</source>
        <translation>依据 GNU 通用公共许可证第 3 版或更高版本发布的自由软件。</translation>
    </message>
    <message>
        <source>Change Logs</source>
        <translation>更新日志</translation>
    </message>
    <message>
        <source>Title</source>
        <translation>标题</translation>
    </message>
    <message>
        <source>Suggestion</source>
        <translation>建议</translation>
    </message>
    <message>
        <source>Problem</source>
        <translation>问题</translation>
    </message>
    <message>
        <source>Feedback Content</source>
        <translation>反馈内容</translation>
    </message>
    <message>
        <source>Attachments</source>
        <translation>附件</translation>
    </message>
    <message>
        <source>Send log files</source>
        <translation>发送日志文件</translation>
    </message>
    <message>
        <source>Your Email</source>
        <translation>您的邮箱</translation>
    </message>
    <message>
        <source>Choose attached files</source>
        <translation>选择附件</translation>
    </message>
    <message>
        <source>Sending feedback now...</source>
        <translation>正在发送反馈...</translation>
    </message>
    <message>
        <source>Checking network connection...</source>
        <translation>正在检查网络连接...</translation>
    </message>
    <message>
        <source>Quorane user support, at your service.</source>
        <translation>Quorane 用户支持，竭诚为您服务。</translation>
    </message>
    <message>
        <source>Website</source>
        <translation>网站</translation>
    </message>
    <message>
        <source>Email</source>
        <translation>邮箱</translation>
    </message>
    <message>
        <source>Telephone</source>
        <translation>电话</translation>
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
        <translation>优酷</translation>
    </message>
    <message>
        <source>Quorane 3D Printing</source>
        <translation>Quorane 3D 打印</translation>
    </message>
    <message>
        <source>Checking for Updates...</source>
        <translation>正在检查更新...</translation>
    </message>
    <message>
        <source>Don&apos;t show this message again</source>
        <translation>不再显示此消息</translation>
    </message>
    <message>
        <source>Please select the machine type first. You can change the machine type via [Print]-&gt;[Machine Type] on the menu bar.</source>
        <translation>请先选择机型。您可以通过菜单栏的 [打印]-&gt;[机型] 更改机型。</translation>
    </message>
    <message>
        <source>No Models Selected, Select a Model to Edit It.</source>
        <translation>未选择模型，请选择要编辑的模型。</translation>
    </message>
    <message>
        <source>Surface to Platform</source>
        <translation>贴合平台</translation>
    </message>
    <message>
        <source>Rotate Separately</source>
        <translation>分别旋转</translation>
    </message>
    <message>
        <source>Space Between Models</source>
        <translation>模型间距</translation>
    </message>
    <message>
        <source>Place taller models in the middle</source>
        <translation>较高的模型放在中间</translation>
    </message>
    <message>
        <source>Uniform Scaling</source>
        <translation>等比缩放</translation>
    </message>
    <message>
        <source>Something went wrong during generating supports!</source>
        <translation>生成支撑时出错！</translation>
    </message>
    <message>
        <source>An error occurred while accessing the server.</source>
        <translation>访问服务器时出错。</translation>
    </message>
    <message>
        <source>Once cleared, you cannot undo or redo the previous steps. Are you sure to clear undo stack?</source>
        <translation>清空后将无法撤销或重做之前的操作。确定要清空撤销记录吗？</translation>
    </message>
    <message>
        <source>Do you want to abort printing?</source>
        <translation>要中止打印吗？</translation>
    </message>
    <message>
        <source>Saving file task is in progress, do you want to abort it?</source>
        <translation>正在保存文件，要中止吗？</translation>
    </message>
    <message>
        <source>Slice task is in progress, do you want to abort it?</source>
        <translation>正在切片，要中止吗？</translation>
    </message>
    <message>
        <source>Print task is in progress, do you want to abort it?</source>
        <translation>正在执行打印任务，要中止吗？</translation>
    </message>
    <message>
        <source>Do you want to disconnect machine?</source>
        <translation>要断开与打印机的连接吗？</translation>
    </message>
    <message>
        <source>If the model with supports or holes extracts shell successfully, the supports and holes will be removed. Are you sure you would do that?</source>
        <translation>带支撑或孔的模型抽壳成功后，支撑和孔将被移除。确定要这样做吗？</translation>
    </message>
    <message>
        <source>The file %1 already exists. Do you want to overwrite it?</source>
        <translation>文件 %1 已存在。要覆盖吗？</translation>
    </message>
    <message>
        <source>If the model with holes information is saved as %1, the part will be saved without the holes information. Are you sure you would do that?</source>
        <translation>带孔信息的模型保存为 %1 时，将不保存孔信息。确定要这样做吗？</translation>
    </message>
    <message>
        <source>If the model with supports is saved as %1, Quendralix will not able to distinguish between the original model and the support after being reloaded, which may decrease the printing quality. Are you sure you would do that?</source>
        <translation>带支撑的模型保存为 %1 后，重新载入时 Quendralix 将无法区分原模型和支撑，可能降低打印质量。确定要这样做吗？</translation>
    </message>
    <message>
        <source>Auto Supports will delete current supports, sure to continue?</source>
        <translation>自动支撑将删除当前支撑，确定继续吗？</translation>
    </message>
    <message>
        <source>Are you Sure to remove material &quot;%1&quot;?</source>
        <translation>确定要移除材料“%1”吗？</translation>
    </message>
    <message>
        <source>Are you Sure to remove profile &quot;%1&quot;?</source>
        <translation>确定要移除配置“%1”吗？</translation>
    </message>
    <message>
        <source>Network error!</source>
        <translation>网络错误！</translation>
    </message>
    <message>
        <source>Connect failed!</source>
        <translation>连接失败！</translation>
    </message>
    <message>
        <source>Something went wrong during Cutting model!</source>
        <translation>切割模型时出错！</translation>
    </message>
    <message>
        <source>The name length of %1 reaches the 36-byte limit, please shorten the length and reload the file before printing.</source>
        <translation>%1 的名称长度达到 36 字节上限，请缩短名称并重新载入文件后再打印。</translation>
    </message>
    <message>
        <source>The file name is over 36 bytes to send to 3D printer by USB or Wi-Fi connection. shorten the name to %1?</source>
        <translation>文件名超过了通过 USB 或 Wi-Fi 发送到 3D 打印机的 36 字节上限。将名称缩短为 %1 吗？</translation>
    </message>
    <message>
        <source>The printing file is out of the print range, the printer cannot print it. </source>
        <translation>打印文件超出打印范围，打印机无法打印。 </translation>
    </message>
    <message>
        <source>Invalid material name entered.</source>
        <translation>输入的材料名称无效。</translation>
    </message>
    <message>
        <source>Invalid profile name entered.</source>
        <translation>输入的配置名称无效。</translation>
    </message>
    <message>
        <source>Load file failed</source>
        <translation>载入文件失败</translation>
    </message>
    <message>
        <source>Not support open multiple files once a time, except that file type is STL or OBJ or 3MF or SLC.</source>
        <translation>除 STL、OBJ、3MF、SLC 文件外，不支持一次打开多个文件。</translation>
    </message>
    <message>
        <source>Machine is busy, pending...</source>
        <translation>打印机忙，等待中...</translation>
    </message>
    <message>
        <source>Somthing went wrong during Spliting Holes!</source>
        <translation>打孔时出错！</translation>
    </message>
    <message>
        <source>A material with this name already exists.</source>
        <translation>同名材料已存在。</translation>
    </message>
    <message>
        <source>Errors has occured to the model. You can</source>
        <translation>模型存在错误。您可以</translation>
    </message>
    <message>
        <source>Model is out of print maximum size after size adjusting , do you want to continue slicing?</source>
        <translation>尺寸补偿后模型超出最大打印尺寸，要继续切片吗？</translation>
    </message>
    <message>
        <source>This model is off the platform, do you want to put it on the platform?</source>
        <translation>此模型离开了平台，要把它放到平台上吗？</translation>
    </message>
    <message>
        <source>Models are off the platform, do you want to continue slicing?</source>
        <translation>有模型离开了平台，要继续切片吗？</translation>
    </message>
    <message>
        <source>Over-heighted after adding raft, are you sure to continue slicing?</source>
        <translation>添加底座后超出高度，确定继续切片吗？</translation>
    </message>
    <message>
        <source>No available cut plane. Draw a plane with your mouse first and then use the Cut function.</source>
        <translation>没有可用的切割平面。请先用鼠标绘制平面，再使用切割功能。</translation>
    </message>
    <message>
        <source>No machine available.</source>
        <translation>没有可用的打印机。</translation>
    </message>
    <message>
        <source>File missing or can&apos;t find any application to open the %1 file.</source>
        <translation>文件丢失，或找不到可打开 %1 文件的应用程序。</translation>
    </message>
    <message>
        <source>Out of memory!</source>
        <translation>内存不足！</translation>
    </message>
    <message>
        <source>Out of memory! You can have a try by clicking [Edit]--[Clear Undo-Stack] to release memory.</source>
        <translation>内存不足！可尝试点击 [编辑]--[清空撤销记录] 释放内存。</translation>
    </message>
    <message>
        <source>A profile with this name already exists.</source>
        <translation>同名配置已存在。</translation>
    </message>
    <message>
        <source>Whether to delete the added support before supporting automatically?</source>
        <translation>自动支撑前是否删除已添加的支撑？</translation>
    </message>
    <message>
        <source>Save changes to this file before closing?</source>
        <translation>关闭前保存对此文件的更改吗？</translation>
    </message>
    <message>
        <source>Save supports to this file now?</source>
        <translation>现在将支撑保存到此文件吗？</translation>
    </message>
    <message>
        <source>The model has been repaired.</source>
        <translation>模型已修复。</translation>
    </message>
    <message>
        <source>An error occurs when preprocessing for adding supports.</source>
        <translation>添加支撑的预处理出错。</translation>
    </message>
    <message>
        <source>An error occurs when extracting shells of selected models.</source>
        <translation>对所选模型抽壳时出错。</translation>
    </message>
    <message>
        <source>Failed to remove file %1. Try again with a different file name.</source>
        <translation>无法删除文件 %1。请换一个文件名再试。</translation>
    </message>
    <message>
        <source>Something went wrong during repairing model!</source>
        <translation>修复模型时出错！</translation>
    </message>
    <message>
        <source>Save file failed</source>
        <translation>保存文件失败</translation>
    </message>
    <message>
        <source>There&apos;s nothing in scene, load a model and click Print again.</source>
        <translation>场景中没有模型，请载入模型后再点击打印。</translation>
    </message>
    <message>
        <source>Something went wrong during sending printing file!</source>
        <translation>发送打印文件时出错！</translation>
    </message>
    <message>
        <source>Something went wrong during slicing!</source>
        <translation>切片时出错！</translation>
    </message>
    <message>
        <source>You are running the latest version of Quendralix.</source>
        <translation>您使用的已是最新版本的 Quendralix。</translation>
    </message>
    <message>
        <source>A new version of Quendralix is available, would you like to download?</source>
        <translation>Quendralix 有新版本，要下载吗？</translation>
    </message>
    <message>
        <source>Support structures generation finished.</source>
        <translation>支撑结构生成完成。</translation>
    </message>
    <message>
        <source>Last task is in progress, pending...</source>
        <translation>上一个任务正在进行，等待中...</translation>
    </message>
    <message>
        <source>Printer&apos;s TF card is out of space.</source>
        <translation>打印机的 TF 卡空间不足。</translation>
    </message>
    <message>
        <source>Unknown error!</source>
        <translation>未知错误！</translation>
    </message>
    <message>
        <source>The VGA card can only support old versions of OpenGL. You are suggested updating the driver so that it can support OpenGL 2.1 or above.</source>
        <translation>显卡仅支持旧版 OpenGL。建议更新驱动，使其支持 OpenGL 2.1 或更高版本。</translation>
    </message>
    <message>
        <source>Modle with supports cannot support function of Surface to Platform.</source>
        <translation>带支撑的模型不能使用贴合平台功能。</translation>
    </message>
    <message>
        <source>Shell extraction succeed!</source>
        <translation>抽壳成功！</translation>
    </message>
    <message>
        <source>The parameter of &quot;Raise Height&quot; has been modified. The existing support needs to be deleted before supporting automatically. Do you want to continue?</source>
        <translation>“抬升高度”参数已修改。自动支撑前需要删除现有支撑。要继续吗？</translation>
    </message>
    <message>
        <source>Feedback title can not be blank.</source>
        <translation>反馈标题不能为空。</translation>
    </message>
    <message>
        <source>Feedback content can not be blank.</source>
        <translation>反馈内容不能为空。</translation>
    </message>
    <message>
        <source>Feedback title is too long, can not exceed %1 byte.</source>
        <translation>反馈标题过长，不能超过 %1 字节。</translation>
    </message>
    <message>
        <source>Feedback content is too long, can not exceed %1 byte.</source>
        <translation>反馈内容过长，不能超过 %1 字节。</translation>
    </message>
    <message>
        <source>Can not attach more than %1 file.</source>
        <translation>附件不能超过 %1 个。</translation>
    </message>
    <message>
        <source>Size of attached file can not exceed %1M.</source>
        <translation>附件大小不能超过 %1M。</translation>
    </message>
    <message>
        <source>Errors occurred while sending feedback.</source>
        <translation>发送反馈时出错。</translation>
    </message>
    <message>
        <source>Thank you for your valuable suggestion, we will make improvements according to your suggestion.</source>
        <translation>感谢您的宝贵建议，我们会据此改进。</translation>
    </message>
    <message>
        <source>Are you sure to terminate sending feedback?</source>
        <translation>确定要终止发送反馈吗？</translation>
    </message>
    <message>
        <source>You can change the machine type via [Print]-&gt;[Machine Type] on the menu bar.</source>
        <translation>您可以通过菜单栏的 [打印]-&gt;[机型] 更改机型。</translation>
    </message>
    <message>
        <source>Double click surface to touch build platform.</source>
        <translation>双击要贴合平台的表面。</translation>
    </message>
    <message>
        <source>Select this option to make each model rotate about its center.</source>
        <translation>勾选后每个模型绕自身中心旋转。</translation>
    </message>
    <message>
        <source>File loaded only in part</source>
        <translation>文件仅部分加载</translation>
    </message>
    <message>
        <source>The file does not exist.</source>
        <translation>文件不存在。</translation>
    </message>
    <message>
        <source>This is a folder, not a file.</source>
        <translation>这是一个文件夹，不是文件。</translation>
    </message>
    <message>
        <source>The file is empty.</source>
        <translation>文件为空。</translation>
    </message>
    <message>
        <source>You have no permission to read this file.</source>
        <translation>您没有读取此文件的权限。</translation>
    </message>
    <message>
        <source>The file cannot be read.</source>
        <translation>无法读取该文件。</translation>
    </message>
    <message>
        <source>The file is damaged: it was cut short and holds %1 of the %2 triangles its header names.</source>
        <translation>文件已损坏：文件被截断，只包含文件头所声明的 %2 个三角形中的 %1 个。</translation>
    </message>
    <message>
        <source>The file is damaged: it was cut short inside a facet; %1 of its %2 facets are whole.</source>
        <translation>文件已损坏：文件在某个面片中间被截断；%2 个面片中有 %1 个是完整的。</translation>
    </message>
    <message>
        <source>The file is damaged: %1 of its %2 triangles name vertices the file does not hold.</source>
        <translation>文件已损坏：%2 个三角形中有 %1 个引用了文件中不存在的顶点。</translation>
    </message>
    <message>
        <source>The 3MF package cannot be read: %1</source>
        <translation>无法读取 3MF 包：%1</translation>
    </message>
    <message>
        <source>The 3MF package lacks its model part %1.</source>
        <translation>3MF 包缺少其模型部分 %1。</translation>
    </message>
    <message>
        <source>The 3MF package holds no usable mesh.</source>
        <translation>3MF 包中没有可用的网格。</translation>
    </message>
    <message>
        <source>%1 of its %2 objects hold no usable mesh and were left out.</source>
        <translation>%2 个对象中有 %1 个没有可用的网格，已被略去。</translation>
    </message>
    <message>
        <source>The file is not in %1 format: it has no valid header.</source>
        <translation>文件不是 %1 格式：没有有效的文件头。</translation>
    </message>
    <message>
        <source>The file is not in %1 format: it holds no facets.</source>
        <translation>文件不是 %1 格式：不包含任何面片。</translation>
    </message>
    <message>
        <source>The file is not in %1 format: it holds no vertices.</source>
        <translation>文件不是 %1 格式：不包含任何顶点。</translation>
    </message>
    <message>
        <source>The file is not in %1 format: it holds no faces.</source>
        <translation>文件不是 %1 格式：不包含任何面。</translation>
    </message>
    <message>
        <source>%1 has no network or USB link to connect to.
First choose a machine type that has one under %2:
%3.</source>
        <translation>%1 没有可连接的网络或 USB 接口。
请先在 %2 中选择带有连接的机型：
%3。</translation>
    </message>
    <message>
        <source>Support structures generation finished, but %1 support points got no support: a pillar from them would pass through the model. They are marked in red while supports are edited; add supports there by hand or turn the model.</source>
        <translation>支撑结构生成完成，但有 %1 个支撑点未能生成支撑：从这些点出发的支柱会穿过模型。编辑支撑时它们以红色标出；请在该处手动添加支撑或旋转模型。</translation>
    </message>
</context>
<context>
    <name>gcode</name>
    <message>
        <source>Print</source>
        <translation>打印</translation>
    </message>
</context>
<context>
    <name>material</name>
    <message>
        <source>Quorane Standard Grey</source>
        <translation>Quorane 标准灰</translation>
    </message>
    <message>
        <source>Quorane Standard White</source>
        <translation>Quorane 标准白</translation>
    </message>
    <message>
        <source>Quorane Standard Transparent</source>
        <translation>Quorane 标准透明</translation>
    </message>
    <message>
        <source>Quorane Standard Red</source>
        <translation>Quorane 标准红</translation>
    </message>
    <message>
        <source>Quorane Standard Green</source>
        <translation>Quorane 标准绿</translation>
    </message>
    <message>
        <source>Quorane Standard Black</source>
        <translation>Quorane 标准黑</translation>
    </message>
    <message>
        <source>Quorane ABS-like Grey</source>
        <translation>Quorane 类 ABS 灰</translation>
    </message>
    <message>
        <source>Quorane Washable Grey</source>
        <translation>Quorane 水洗灰</translation>
    </message>
    <message>
        <source>Quorane Washable White</source>
        <translation>Quorane 水洗白</translation>
    </message>
    <message>
        <source>Quorane Washable Beige</source>
        <translation>Quorane 水洗米色</translation>
    </message>
    <message>
        <source>[Custom Material]</source>
        <translation>[自定义材料]</translation>
    </message>
</context>
<context>
    <name>raft</name>
    <message>
        <source>Margin</source>
        <translation>边距</translation>
    </message>
</context>
<context>
    <name>resolution</name>
    <message>
        <source>General</source>
        <translation>常规</translation>
    </message>
    <message>
        <source>VOV1200 Dental Cast (Crown &amp; Bridge)</source>
        <translation>VOV1200 牙科铸造 (冠桥)</translation>
    </message>
    <message>
        <source>VOV1200 Dental Cast (Partial frame)</source>
        <translation>VOV1200 牙科铸造 (局部支架)</translation>
    </message>
    <message>
        <source>Vazizavod Guide HR</source>
        <translation>Vazizavod 导板 HR</translation>
    </message>
    <message>
        <source>Vazizavod Tray HR</source>
        <translation>Vazizavod 托盘 HR</translation>
    </message>
    <message>
        <source>Vazizavod Cast HR</source>
        <translation>Vazizavod 铸造 HR</translation>
    </message>
    <message>
        <source>Vazizavod Splint HR</source>
        <translation>Vazizavod 咬合板 HR</translation>
    </message>
    <message>
        <source>Vazizavod Temp 385</source>
        <translation>Vazizavod 临时冠 385</translation>
    </message>
    <message>
        <source>Vazizavod Mock up HR 385</source>
        <translation>Vazizavod 诊断模型 HR 385</translation>
    </message>
</context>
<context>
    <name>tip</name>
    <message>
        <source>After finished cutting,the new model will be in their original position,
won&apos;t be shifted automatically anymore.</source>
        <translation>切割完成后，新模型留在原来的位置，
不再自动移开。</translation>
    </message>
    <message>
        <source>Unsupported File Type</source>
        <translation>不支持的文件类型</translation>
    </message>
    <message>
        <source>Hold Ctrl key and click-drag mouse left to add Cross Connection or Inclined Support.</source>
        <translation>按住 Ctrl 键并按住左键拖动，可添加交叉连接或斜支撑。</translation>
    </message>
    <message>
        <source>Press Ctrl button and mouse left to delete support in region selection.</source>
        <translation>按住 Ctrl 键并用左键框选，可删除区域内的支撑。</translation>
    </message>
    <message>
        <source>Click mouse left to select supports need editing (hold Ctrl to do multi selection),
click mouse right to edit selected supports.</source>
        <translation>左键单击选择要编辑的支撑 (按住 Ctrl 多选),
右键单击编辑所选支撑。</translation>
    </message>
    <message>
        <source>Only add Auto Supports or do Clear Supports to the selected model.</source>
        <translation>仅对所选模型添加自动支撑或清除支撑。</translation>
    </message>
    <message>
        <source>Used to ensure areas for generating supports on the model surface,
when value is higher, smaller angles of model surface in vertical
direction would not add supports.</source>
        <translation>用于确定模型表面需要生成支撑的区域，
数值越大，与竖直方向夹角较小的模型表面
将不添加支撑。</translation>
    </message>
    <message>
        <source>The diameter size of support and model contact part. The bigger
diameter the stronger support, and the harder to remove.</source>
        <translation>支撑与模型接触部分的直径。直径越大
支撑越牢固，也越难去除。</translation>
    </message>
    <message>
        <source>The angle between tip slope and the vertical direction, a smaller
angle makes a longer tip.</source>
        <translation>触点斜面与竖直方向的夹角，角度越小
触点越长。</translation>
    </message>
    <message>
        <source>The diameter of support post, the larger the diameter of supporting
the stronger it will be, the more difficult to remove.</source>
        <translation>支柱的直径，直径越大支撑
越牢固，也越难去除。</translation>
    </message>
    <message>
        <source>The diameter of the bottom post, the larger the base diameter the
easier supports stick to the built plate, the more difficult to remove.</source>
        <translation>底部支柱的直径，底座直径越大
支撑越容易粘在平台上，也越难去除。</translation>
    </message>
    <message>
        <source>The height of the support at the bottom of the bold part, the higher the
base height, the stronger support bottom, the more difficult to remove.</source>
        <translation>支撑底部加粗部分的高度，底座越高
支撑底部越牢固，也越难去除。</translation>
    </message>
    <message>
        <source>The spacing among posts, the smaller the value the closer the posts.</source>
        <translation>支柱之间的间距，数值越小支柱越密。</translation>
    </message>
    <message>
        <source>Put the model to the entered Raise Height, then generate Auto Supports.
0 means not changing model position.</source>
        <translation>将模型抬升到输入的高度后再生成自动支撑。
0 表示不改变模型位置。</translation>
    </message>
    <message>
        <source>Connect the adjacent supports with a slash to get a stronger and more stable effect.</source>
        <translation>用斜杆连接相邻支撑，使其更牢固、更稳定。</translation>
    </message>
    <message>
        <source>Connect part of support points with two supports nearby, no more independent
supports exist, thus reducing inner support and saving filament.</source>
        <translation>将部分支撑点与附近的两根支撑相连，不再有独立的
支撑，从而减少内部支撑并节省材料。</translation>
    </message>
    <message>
        <source>Add a sphere ball at the end of support where support has contact with
model, making it more solid to connect support and model.</source>
        <translation>在支撑与模型接触的末端加一个球，
使支撑与模型连接更牢固。</translation>
    </message>
    <message>
        <source>Bigger size in ball diameter make it more solid to connect support and
model but harder to remove the ball support after printing.</source>
        <translation>球的直径越大，支撑与模型连接越牢固，
但打印后越难去除带球的支撑。</translation>
    </message>
    <message>
        <source>Only generate supports automatically at the bottom of the model.</source>
        <translation>仅在模型底部自动生成支撑。</translation>
    </message>
    <message>
        <source>Determine which parts of model belong to the bottom, in which thickness
range will generate Auto Supports.</source>
        <translation>确定模型哪些部分属于底部，在此厚度
范围内生成自动支撑。</translation>
    </message>
    <message>
        <source>Generate supports which can contact with build plate only.</source>
        <translation>仅生成能接触到平台的支撑。</translation>
    </message>
    <message>
        <source>Setting variable layer height and ratio in specified Z-axis height, which all can be modified
by right click the model layer height column and add or delete variable layer height.</source>
        <translation>在指定的 Z 轴高度设置可变层厚及其比例，均可通过右键单击
模型层厚柱并添加或删除可变层厚来修改。</translation>
    </message>
    <message>
        <source>Set the ratio of the variable layer height relative to the base layer height,
which is set in the Expert Mode dialog box.</source>
        <translation>设置可变层厚相对于基础层厚的比例，
基础层厚在专家模式对话框中设置。</translation>
    </message>
    <message>
        <source>Add setting of variable layer height and ratio in specified model height.</source>
        <translation>在指定的模型高度添加可变层厚及比例设置。</translation>
    </message>
    <message>
        <source>Delete setting of variable layer height and ratio in specified model height.</source>
        <translation>删除指定模型高度的可变层厚及比例设置。</translation>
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
        <translation>编辑模型</translation>
    </message>
    <message>
        <source>Turn, pan and zoom the view; the models stay put.</source>
        <translation>旋转、平移和缩放视图；模型保持不动。</translation>
    </message>
    <message>
        <source>Drag a picked model over the plate, or type its position.</source>
        <translation>在平台上拖动选中的模型，或输入其位置。</translation>
    </message>
    <message>
        <source>Turn a picked model, or lay one of its faces on the plate.</source>
        <translation>旋转选中的模型，或将其某个面贴合到平台。</translation>
    </message>
    <message>
        <source>Make a picked model larger or smaller.</source>
        <translation>放大或缩小选中的模型。</translation>
    </message>
    <message>
        <source>Cut a picked model in two with a plane.</source>
        <translation>用平面将选中的模型切成两部分。</translation>
    </message>
    <message>
        <source>From model to print</source>
        <translation>从模型到打印</translation>
    </message>
    <message>
        <source>Put models, projects or sliced files on the plate.</source>
        <translation>将模型、项目或切片文件放到平台上。</translation>
    </message>
    <message>
        <source>Add supports automatically or place them one by one.</source>
        <translation>自动添加支撑，或逐个放置。</translation>
    </message>
    <message>
        <source>Slice the plate for your machine and send or save the job.</source>
        <translation>按您的机型对平台切片，然后发送或保存任务。</translation>
    </message>
    <message>
        <source>Next steps</source>
        <translation>下一步</translation>
    </message>
    <message>
        <source>Menus</source>
        <translation>菜单</translation>
    </message>
    <message>
        <source>Slicing</source>
        <translation>切片</translation>
    </message>
    <message>
        <source>Printing</source>
        <translation>打印</translation>
    </message>
    <message>
        <source>This tour</source>
        <translation>本向导</translation>
    </message>
    <message>
        <source>Everything else is in the menus above the view: files, editing, printing, the view and help.</source>
        <translation>其他功能都在视图上方的菜单中：文件、编辑、打印、视图和帮助。</translation>
    </message>
    <message>
        <source>Print opens the slice settings: check the machine, the resin and the layer height, then slice.</source>
        <translation>点击打印会打开切片设置：检查机型、树脂和层厚，然后切片。</translation>
    </message>
    <message>
        <source>Connect the printer from the Print menu to send the sliced job, or save the file and print it from a USB stick.</source>
        <translation>从打印菜单连接打印机以发送切片任务，或保存文件后从 U 盘打印。</translation>
    </message>
    <message>
        <source>You can take this tour again at any time: %1 &gt; %2.</source>
        <translation>您可以随时通过 %1 &gt; %2 再次查看本向导。</translation>
    </message>
</context>
</TS>
