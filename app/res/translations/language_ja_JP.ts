<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="ja_JP" sourcelanguage="en_US">
<context>
    <name>CheckUpdateDlg</name>
    <message>
        <source>The update service is not configured.</source>
        <translation>更新サービスが設定されていません。</translation>
    </message>
</context>
<context>
    <name>FeedbackDlg</name>
    <message>
        <source>Feedback is not configured.</source>
        <translation>フィードバックが設定されていません。</translation>
    </message>
</context>
<context>
    <name>PrintDlgMgr</name>
    <message>
        <source>The file name holds a line break or another control character, which the printer cannot take. Please rename the file before printing.</source>
        <translation>ファイル名に改行などの制御文字が含まれており、プリンターが受け付けません。印刷する前にファイル名を変更してください。</translation>
    </message>
</context>
<context>
    <name>QAbstractSpinBox</name>
    <message>
        <source>&amp;Step up</source>
        <translation>上(&amp;S)</translation>
    </message>
    <message>
        <source>Step &amp;down</source>
        <translation>下(&amp;D)</translation>
    </message>
    <message>
        <source>&amp;Select All</source>
        <translation>すべてを選択(&amp;S)</translation>
    </message>
</context>
<context>
    <name>QColorDialog</name>
    <message>
        <source>Select Color</source>
        <translation>色を選択</translation>
    </message>
    <message>
        <source>Hu&amp;e:</source>
        <translation>色相(&amp;E):</translation>
    </message>
    <message>
        <source>&amp;Sat:</source>
        <translation>彩度(&amp;S):</translation>
    </message>
    <message>
        <source>&amp;Val:</source>
        <translation>明度(&amp;V):</translation>
    </message>
    <message>
        <source>&amp;Red:</source>
        <translation>赤(&amp;R):</translation>
    </message>
    <message>
        <source>&amp;Green:</source>
        <translation>緑(&amp;G):</translation>
    </message>
    <message>
        <source>Bl&amp;ue:</source>
        <translation>青(&amp;U):</translation>
    </message>
    <message>
        <source>A&amp;lpha channel:</source>
        <translation>アルファチャネル(&amp;L):</translation>
    </message>
    <message>
        <source>&amp;Basic colors</source>
        <translation>基本カラー(&amp;B)</translation>
    </message>
    <message>
        <source>&amp;Custom colors</source>
        <translation>カスタムカラー(&amp;C)</translation>
    </message>
    <message>
        <source>Cursor at %1, %2, color: %3
Press ESC to cancel</source>
        <translation>カーソル位置 %1, %2、色:%3
ESC キーでキャンセル</translation>
    </message>
    <message>
        <source>&amp;Add to Custom Colors</source>
        <translation>カスタムカラーに追加(&amp;A)</translation>
    </message>
    <message>
        <source>Pick Screen Color</source>
        <translation>画面から色を取得</translation>
    </message>
</context>
<context>
    <name>QDialog</name>
    <message>
        <source>What&apos;s This?</source>
        <translation>ヒント</translation>
    </message>
</context>
<context>
    <name>QDialogButtonBox</name>
    <message>
        <source>&amp;OK</source>
        <translation>OK(&amp;O)</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>キャンセル</translation>
    </message>
</context>
<context>
    <name>QFileDialog</name>
    <message>
        <source>All Files (*)</source>
        <translation>すべてのファイル(*)</translation>
    </message>
    <message>
        <source>Directories</source>
        <translation>ディレクトリ</translation>
    </message>
    <message>
        <source>&amp;Open</source>
        <translation>開く(&amp;O)</translation>
    </message>
    <message>
        <source>&amp;Save</source>
        <translation>保存(&amp;S)</translation>
    </message>
    <message>
        <source>Open</source>
        <translation>開く</translation>
    </message>
    <message>
        <source>%1 already exists.
Do you want to replace it?</source>
        <translation>%1 は既に存在します。
置き換えますか?</translation>
    </message>
    <message>
        <source>%1
File not found.
Please verify the correct file name was given.</source>
        <translation>%1
ファイルが見つかりません。
正しいファイル名が入力されているかを確認してください。</translation>
    </message>
    <message>
        <source>My Computer</source>
        <translation>マイコンピュータ</translation>
    </message>
    <message>
        <source>&amp;Rename</source>
        <translation>名前の変更(&amp;R)</translation>
    </message>
    <message>
        <source>&amp;Delete</source>
        <translation>削除(&amp;D)</translation>
    </message>
    <message>
        <source>Show &amp;hidden files</source>
        <translation>隠しファイルの表示(&amp;H)</translation>
    </message>
    <message>
        <source>Back</source>
        <translation>戻る</translation>
    </message>
    <message>
        <source>Parent Directory</source>
        <translation>親ディレクトリ</translation>
    </message>
    <message>
        <source>List View</source>
        <translation>一覧表示</translation>
    </message>
    <message>
        <source>Detail View</source>
        <translation>詳細表示</translation>
    </message>
    <message>
        <source>Files of type:</source>
        <translation>ファイルの種類:</translation>
    </message>
    <message>
        <source>Directory:</source>
        <translation>ディレクトリ:</translation>
    </message>
    <message>
        <source>%1
Directory not found.
Please verify the correct directory name was given.</source>
        <translation>%1
ディレクトリが見つかりません。
正しいディレクトリ名が入力されているかを確認してください。</translation>
    </message>
    <message>
        <source>&apos;%1&apos; is write protected.
Do you want to delete it anyway?</source>
        <translation>&apos;%1&apos; は書き込みが禁止されています。
本当に削除しますか?</translation>
    </message>
    <message>
        <source>Are sure you want to delete &apos;%1&apos;?</source>
        <translation>&apos;%1&apos; を削除してもよろしいですか？</translation>
    </message>
    <message>
        <source>Could not delete directory.</source>
        <translation>ディレクトリを削除できませんでした。</translation>
    </message>
    <message>
        <source>Recent Places</source>
        <translation>履歴</translation>
    </message>
    <message>
        <source>Save As</source>
        <translation>名前を付けて保存</translation>
    </message>
    <message>
        <source>Drive</source>
        <translation>ドライブ</translation>
    </message>
    <message>
        <source>File</source>
        <translation>ファイル</translation>
    </message>
    <message>
        <source>Unknown</source>
        <translation>不明</translation>
    </message>
    <message>
        <source>Find Directory</source>
        <translation>ディレクトリの検索</translation>
    </message>
    <message>
        <source>Show </source>
        <translation>表示</translation>
    </message>
    <message>
        <source>Forward</source>
        <translation>進む</translation>
    </message>
    <message>
        <source>New Folder</source>
        <translation>新しいフォルダ</translation>
    </message>
    <message>
        <source>&amp;New Folder</source>
        <translation>新しいフォルダ(&amp;N)</translation>
    </message>
    <message>
        <source>&amp;Choose</source>
        <translation>選択(&amp;C)</translation>
    </message>
    <message>
        <source>Remove</source>
        <translation>削除</translation>
    </message>
    <message>
        <source>File &amp;name:</source>
        <translation>ファイル名(&amp;N):</translation>
    </message>
    <message>
        <source>Look in:</source>
        <translation>アドレス:</translation>
    </message>
    <message>
        <source>Create New Folder</source>
        <translation>新しいフォルダの作成</translation>
    </message>
    <message>
        <source>All Files (*.*)</source>
        <translation>すべてのファイル (*.*)</translation>
    </message>
</context>
<context>
    <name>QGnomeTheme</name>
    <message>
        <source>&amp;Cancel</source>
        <translation>キャンセル(&amp;C)</translation>
    </message>
</context>
<context>
    <name>QLineEdit</name>
    <message>
        <source>&amp;Undo</source>
        <translation>元に戻す(&amp;U)</translation>
    </message>
    <message>
        <source>&amp;Redo</source>
        <translation>やり直す(&amp;R)</translation>
    </message>
    <message>
        <source>Cu&amp;t</source>
        <translation>切り取り(&amp;T)</translation>
    </message>
    <message>
        <source>&amp;Copy</source>
        <translation>コピー(&amp;C)</translation>
    </message>
    <message>
        <source>&amp;Paste</source>
        <translation>貼り付け(&amp;P)</translation>
    </message>
    <message>
        <source>Delete</source>
        <translation>削除</translation>
    </message>
    <message>
        <source>Select All</source>
        <translation>すべてを選択</translation>
    </message>
</context>
<context>
    <name>QPlatformTheme</name>
    <message>
        <source>&amp;Yes</source>
        <translation>はい(&amp;Y)</translation>
    </message>
    <message>
        <source>&amp;No</source>
        <translation>いいえ(&amp;N)</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>キャンセル</translation>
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
        <translation>元に戻す(&amp;U)</translation>
    </message>
    <message>
        <source>&amp;Redo</source>
        <translation>やり直す(&amp;R)</translation>
    </message>
    <message>
        <source>Cu&amp;t</source>
        <translation>切り取り(&amp;T)</translation>
    </message>
    <message>
        <source>&amp;Copy</source>
        <translation>コピー(&amp;C)</translation>
    </message>
    <message>
        <source>&amp;Paste</source>
        <translation>貼り付け(&amp;P)</translation>
    </message>
    <message>
        <source>Delete</source>
        <translation>削除</translation>
    </message>
    <message>
        <source>Select All</source>
        <translation>すべてを選択</translation>
    </message>
</context>
<context>
    <name>TaskAbortMgr</name>
    <message>
        <source>The task has not stopped yet. Please wait a moment and try again.</source>
        <translation>タスクはまだ停止していません。しばらく待ってから再試行してください。</translation>
    </message>
</context>
<context>
    <name>count</name>
    <message>
        <source>Layers</source>
        <translation>レイヤー</translation>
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
        <translation>Quendralix について</translation>
    </message>
    <message>
        <source>Quendralix</source>
        <translation>Quendralix</translation>
    </message>
    <message>
        <source>Connect Machine</source>
        <translation>プリンターに接続</translation>
    </message>
    <message>
        <source>Check for Updates</source>
        <translation>更新の確認</translation>
    </message>
    <message>
        <source>Set Cut Plane</source>
        <translation>切断面の設定</translation>
    </message>
    <message>
        <source>Edit Support</source>
        <translation>サポートの編集</translation>
    </message>
    <message>
        <source>Error</source>
        <translation>エラー</translation>
    </message>
    <message>
        <source>File List</source>
        <translation>ファイル一覧</translation>
    </message>
    <message>
        <source>Hole Options</source>
        <translation>穴のオプション</translation>
    </message>
    <message>
        <source>Extract Shell Options</source>
        <translation>シェル抽出のオプション</translation>
    </message>
    <message>
        <source>Information</source>
        <translation>情報</translation>
    </message>
    <message>
        <source>Set Position</source>
        <translation>位置の設定</translation>
    </message>
    <message>
        <source>Preferences</source>
        <translation>環境設定</translation>
    </message>
    <message>
        <source>Set Rotation</source>
        <translation>回転の設定</translation>
    </message>
    <message>
        <source>Save New Material</source>
        <translation>新しい材料を保存</translation>
    </message>
    <message>
        <source>Save New Profile</source>
        <translation>新しいプロファイルを保存</translation>
    </message>
    <message>
        <source>Set Dimensions</source>
        <translation>寸法の設定</translation>
    </message>
    <message>
        <source>Select a file for loading</source>
        <translation>読み込むファイルを選択</translation>
    </message>
    <message>
        <source>Select type of Machine</source>
        <translation>機種の選択</translation>
    </message>
    <message>
        <source>Select a path for saving file</source>
        <translation>保存先を選択</translation>
    </message>
    <message>
        <source>Print</source>
        <translation>印刷</translation>
    </message>
    <message>
        <source>Supports Options</source>
        <translation>サポートのオプション</translation>
    </message>
    <message>
        <source>Feedback</source>
        <translation>フィードバック</translation>
    </message>
    <message>
        <source>Set View</source>
        <translation>視点の設定</translation>
    </message>
    <message>
        <source>Warning</source>
        <translation>警告</translation>
    </message>
    <message>
        <source>Contact Us</source>
        <translation>お問い合わせ</translation>
    </message>
    <message>
        <source>&amp;File</source>
        <translation>ファイル(&amp;F)</translation>
    </message>
    <message>
        <source>&amp;Edit</source>
        <translation>編集(&amp;E)</translation>
    </message>
    <message>
        <source>&amp;Print</source>
        <translation>印刷(&amp;P)</translation>
    </message>
    <message>
        <source>&amp;View</source>
        <translation>表示(&amp;V)</translation>
    </message>
    <message>
        <source>&amp;Help</source>
        <translation>ヘルプ(&amp;H)</translation>
    </message>
    <message>
        <source>New Project</source>
        <translation>新規プロジェクト</translation>
    </message>
    <message>
        <source>Save Project</source>
        <translation>プロジェクトを保存</translation>
    </message>
    <message>
        <source>Load File...</source>
        <translation>ファイルを開く...</translation>
    </message>
    <message>
        <source>Save As...</source>
        <translation>名前を付けて保存...</translation>
    </message>
    <message>
        <source>Examples</source>
        <translation>サンプル</translation>
    </message>
    <message>
        <source>Recent Files</source>
        <translation>最近使ったファイル</translation>
    </message>
    <message>
        <source>Clear recent files</source>
        <translation>履歴を消去</translation>
    </message>
    <message>
        <source>Quit</source>
        <translation>終了</translation>
    </message>
    <message>
        <source>Undo</source>
        <translation>元に戻す</translation>
    </message>
    <message>
        <source>Redo</source>
        <translation>やり直し</translation>
    </message>
    <message>
        <source>Empty Undo-Stack</source>
        <translation>元に戻す履歴を消去</translation>
    </message>
    <message>
        <source>Select All</source>
        <translation>すべて選択</translation>
    </message>
    <message>
        <source>Duplicate</source>
        <translation>複製</translation>
    </message>
    <message>
        <source>Delete</source>
        <translation>削除</translation>
    </message>
    <message>
        <source>Auto Layout All</source>
        <translation>すべて自動配置</translation>
    </message>
    <message>
        <source>Mirror Models</source>
        <translation>モデルを反転</translation>
    </message>
    <message>
        <source>Mirror X</source>
        <translation>X 反転</translation>
    </message>
    <message>
        <source>Mirror Y</source>
        <translation>Y 反転</translation>
    </message>
    <message>
        <source>Mirror Z</source>
        <translation>Z 反転</translation>
    </message>
    <message>
        <source>Repair Models</source>
        <translation>モデルを修復</translation>
    </message>
    <message>
        <source>Supports</source>
        <translation>サポート</translation>
    </message>
    <message>
        <source>Leading Hole</source>
        <translation>排出穴</translation>
    </message>
    <message>
        <source>Extract Shell</source>
        <translation>シェル抽出</translation>
    </message>
    <message>
        <source>Multi-Stacking</source>
        <translation>多段積層</translation>
    </message>
    <message>
        <source>Disconnect</source>
        <translation>切断</translation>
    </message>
    <message>
        <source>Machine Type</source>
        <translation>機種</translation>
    </message>
    <message>
        <source>Perspective</source>
        <translation>透視投影</translation>
    </message>
    <message>
        <source>Orthographic</source>
        <translation>平行投影</translation>
    </message>
    <message>
        <source>Home View</source>
        <translation>ホーム視点</translation>
    </message>
    <message>
        <source>Top View</source>
        <translation>上面</translation>
    </message>
    <message>
        <source>Bottom View</source>
        <translation>底面</translation>
    </message>
    <message>
        <source>Left View</source>
        <translation>左側面</translation>
    </message>
    <message>
        <source>Right View</source>
        <translation>右側面</translation>
    </message>
    <message>
        <source>Front View</source>
        <translation>正面</translation>
    </message>
    <message>
        <source>Back View</source>
        <translation>背面</translation>
    </message>
    <message>
        <source>Show Model Outline</source>
        <translation>モデルの輪郭を表示</translation>
    </message>
    <message>
        <source>Show Model Slice Outline</source>
        <translation>スライスの輪郭を表示</translation>
    </message>
    <message>
        <source>Show Steep Overhang</source>
        <translation>急なオーバーハングを表示</translation>
    </message>
    <message>
        <source>Show Support Points Only</source>
        <translation>サポート点のみ表示</translation>
    </message>
    <message>
        <source>Enable/Disable</source>
        <translation>有効/無効</translation>
    </message>
    <message>
        <source>Set Overhang Threshold</source>
        <translation>オーバーハングのしきい値</translation>
    </message>
    <message>
        <source>Help Contents</source>
        <translation>ヘルプの目次</translation>
    </message>
    <message>
        <source>First Run Wizard</source>
        <translation>初回ガイド</translation>
    </message>
    <message>
        <source>Model Sharing</source>
        <translation>モデル共有</translation>
    </message>
    <message>
        <source>Load</source>
        <translation>読込</translation>
    </message>
    <message>
        <source>View</source>
        <translation>表示</translation>
    </message>
    <message>
        <source>Move</source>
        <translation>移動</translation>
    </message>
    <message>
        <source>Rotate</source>
        <translation>回転</translation>
    </message>
    <message>
        <source>Scale</source>
        <translation>拡縮</translation>
    </message>
    <message>
        <source>Cut</source>
        <translation>切断</translation>
    </message>
    <message>
        <source>Reset</source>
        <translation>リセット</translation>
    </message>
    <message>
        <source>On Platform</source>
        <translation>台に置く</translation>
    </message>
    <message>
        <source>On Platform Separately</source>
        <translation>個別に台に置く</translation>
    </message>
    <message>
        <source>Center</source>
        <translation>中央へ</translation>
    </message>
    <message>
        <source>Inches-&gt;mm</source>
        <translation>インチ-&gt;mm</translation>
    </message>
    <message>
        <source>mm-&gt;Inches</source>
        <translation>mm-&gt;インチ</translation>
    </message>
    <message>
        <source>Maximun</source>
        <translation>最大化</translation>
    </message>
    <message>
        <source>Start Cut</source>
        <translation>切断開始</translation>
    </message>
    <message>
        <source>Use Right Extruder</source>
        <translation>右エクストルーダー</translation>
    </message>
    <message>
        <source>Use Left Extruder</source>
        <translation>左エクストルーダー</translation>
    </message>
    <message>
        <source>Abort</source>
        <translation>中止</translation>
    </message>
    <message>
        <source>Back</source>
        <translation>戻る</translation>
    </message>
    <message>
        <source>Add</source>
        <translation>追加</translation>
    </message>
    <message>
        <source>Edit</source>
        <translation>編集</translation>
    </message>
    <message>
        <source>Model Select</source>
        <translation>モデル選択</translation>
    </message>
    <message>
        <source>Auto Supports</source>
        <translation>自動サポート</translation>
    </message>
    <message>
        <source>Clear Supports</source>
        <translation>サポート消去</translation>
    </message>
    <message>
        <source>Split Holes</source>
        <translation>穴あけ</translation>
    </message>
    <message>
        <source>Clear Holes</source>
        <translation>穴を消去</translation>
    </message>
    <message>
        <source>Layer Operators</source>
        <translation>レイヤー操作</translation>
    </message>
    <message>
        <source>Brackets Options</source>
        <translation>支柱の設定</translation>
    </message>
    <message>
        <source>Clear Posts</source>
        <translation>支柱を消去</translation>
    </message>
    <message>
        <source>Add/Delete</source>
        <translation>追加/削除</translation>
    </message>
    <message>
        <source>Done</source>
        <translation>完了</translation>
    </message>
    <message>
        <source>Repair model</source>
        <translation>モデルを修復</translation>
    </message>
    <message>
        <source>Delete model</source>
        <translation>モデルを削除</translation>
    </message>
    <message>
        <source>Ignore</source>
        <translation>無視</translation>
    </message>
    <message>
        <source>Save As New</source>
        <translation>新規保存</translation>
    </message>
    <message>
        <source>Remove</source>
        <translation>削除</translation>
    </message>
    <message>
        <source>Save Configuration</source>
        <translation>設定を保存</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>キャンセル</translation>
    </message>
    <message>
        <source>Connect</source>
        <translation>接続</translation>
    </message>
    <message>
        <source>Continue</source>
        <translation>次へ</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Rescan</source>
        <translation>再検索</translation>
    </message>
    <message>
        <source>Restore Defaults</source>
        <translation>初期値に戻す</translation>
    </message>
    <message>
        <source>Skip This Version</source>
        <translation>このバージョンをスキップ</translation>
    </message>
    <message>
        <source>Submit</source>
        <translation>送信</translation>
    </message>
    <message>
        <source>More Options &gt;&gt;</source>
        <translation>詳細設定 &gt;&gt;</translation>
    </message>
    <message>
        <source>Draw With Mouse</source>
        <translation>マウスで描く</translation>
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
        <translation>部品をその場に残す</translation>
    </message>
    <message>
        <source>Estimated Print Time</source>
        <translation>推定印刷時間</translation>
    </message>
    <message>
        <source>Estimated Material</source>
        <translation>推定材料量</translation>
    </message>
    <message>
        <source>Hours</source>
        <translation>時間</translation>
    </message>
    <message>
        <source>Minutes</source>
        <translation>分</translation>
    </message>
    <message>
        <source>Millilitre</source>
        <translation>ミリリットル</translation>
    </message>
    <message>
        <source>Machine Status</source>
        <translation>プリンターの状態</translation>
    </message>
    <message>
        <source>Ready</source>
        <translation>待機中</translation>
    </message>
    <message>
        <source>Busy</source>
        <translation>ビジー</translation>
    </message>
    <message>
        <source>Preheat</source>
        <translation>予熱中</translation>
    </message>
    <message>
        <source>Printing</source>
        <translation>印刷</translation>
    </message>
    <message>
        <source>Paused</source>
        <translation>一時停止中</translation>
    </message>
    <message>
        <source>Homing</source>
        <translation>原点復帰中</translation>
    </message>
    <message>
        <source>Print Progress</source>
        <translation>印刷の進行</translation>
    </message>
    <message>
        <source>Print Controls</source>
        <translation>印刷の操作</translation>
    </message>
    <message>
        <source>Pause</source>
        <translation>一時停止</translation>
    </message>
    <message>
        <source>Cutting model...</source>
        <translation>モデルを切断しています...</translation>
    </message>
    <message>
        <source>Spliting holes...</source>
        <translation>穴をあけています...</translation>
    </message>
    <message>
        <source>Generating support structures...</source>
        <translation>サポート構造を生成しています...</translation>
    </message>
    <message>
        <source>Preprocessing for adding supports...</source>
        <translation>サポート追加の前処理をしています...</translation>
    </message>
    <message>
        <source>Extracting shells of selected models...</source>
        <translation>選択したモデルのシェルを抽出しています...</translation>
    </message>
    <message>
        <source>Loading file</source>
        <translation>ファイルを読み込んでいます</translation>
    </message>
    <message>
        <source>Saving file</source>
        <translation>ファイルを保存しています</translation>
    </message>
    <message>
        <source>Streaming printing file...</source>
        <translation>印刷ファイルを送信しています...</translation>
    </message>
    <message>
        <source>Slicing model...</source>
        <translation>モデルをスライスしています...</translation>
    </message>
    <message>
        <source>Repairing model...</source>
        <translation>モデルを修復しています...</translation>
    </message>
    <message>
        <source>Connect Mode</source>
        <translation>接続方法</translation>
    </message>
    <message>
        <source>Select Machine</source>
        <translation>プリンターの選択</translation>
    </message>
    <message>
        <source>Select Serial</source>
        <translation>シリアルの選択</translation>
    </message>
    <message>
        <source>IP Address (port)</source>
        <translation>IP アドレス (ポート)</translation>
    </message>
    <message>
        <source>Ethernet</source>
        <translation>イーサネット</translation>
    </message>
    <message>
        <source>I want to</source>
        <translation>次を行う</translation>
    </message>
    <message>
        <source>Preview</source>
        <translation>プレビュー</translation>
    </message>
    <message>
        <source>Print When Slice Done</source>
        <translation>スライス後に印刷</translation>
    </message>
    <message>
        <source>Material Type</source>
        <translation>材料の種類</translation>
    </message>
    <message>
        <source>Operation</source>
        <translation>操作</translation>
    </message>
    <message>
        <source>Enter a name for the new material</source>
        <translation>新しい材料の名前を入力</translation>
    </message>
    <message>
        <source>Layer Height</source>
        <translation>積層ピッチ</translation>
    </message>
    <message>
        <source>Exposure Time</source>
        <translation>露光時間</translation>
    </message>
    <message>
        <source>Base Time</source>
        <translation>基礎時間</translation>
    </message>
    <message>
        <source>Attach Layer</source>
        <translation>接着レイヤー</translation>
    </message>
    <message>
        <source>Attach Time</source>
        <translation>接着時間</translation>
    </message>
    <message>
        <source>Gradual Time Layers</source>
        <translation>段階露光レイヤー</translation>
    </message>
    <message>
        <source>Size Adjust</source>
        <translation>寸法補正</translation>
    </message>
    <message>
        <source>X Adjust</source>
        <translation>X 補正</translation>
    </message>
    <message>
        <source>Y Adjust</source>
        <translation>Y 補正</translation>
    </message>
    <message>
        <source>Outline Compensation</source>
        <translation>輪郭補正</translation>
    </message>
    <message>
        <source>Infill</source>
        <translation>内部充填</translation>
    </message>
    <message>
        <source>Fill Density</source>
        <translation>充填密度</translation>
    </message>
    <message>
        <source>Shell Thickness</source>
        <translation>シェルの厚さ</translation>
    </message>
    <message>
        <source>Infill Thickness</source>
        <translation>充填の厚さ</translation>
    </message>
    <message>
        <source>Hollow Base</source>
        <translation>中空ベース</translation>
    </message>
    <message>
        <source>Light Intensity</source>
        <translation>光の強さ</translation>
    </message>
    <message>
        <source>Raft</source>
        <translation>ラフト</translation>
    </message>
    <message>
        <source>Mode</source>
        <translation>モード</translation>
    </message>
    <message>
        <source>Base Mode</source>
        <translation>ベースの形</translation>
    </message>
    <message>
        <source>Bevel Edge</source>
        <translation>面取り</translation>
    </message>
    <message>
        <source>Shape</source>
        <translation>形状</translation>
    </message>
    <message>
        <source>Rectangle</source>
        <translation>長方形</translation>
    </message>
    <message>
        <source>Projection of Models</source>
        <translation>モデルの投影</translation>
    </message>
    <message>
        <source>Thickness</source>
        <translation>厚さ</translation>
    </message>
    <message>
        <source>Others</source>
        <translation>その他</translation>
    </message>
    <message>
        <source>Space Between Support And Model</source>
        <translation>サポートとモデルの間隔</translation>
    </message>
    <message>
        <source>Supports Type</source>
        <translation>サポートの種類</translation>
    </message>
    <message>
        <source>Columnar</source>
        <translation>柱状</translation>
    </message>
    <message>
        <source>Select Profile</source>
        <translation>プロファイルの選択</translation>
    </message>
    <message>
        <source>Enter a name for the new profile</source>
        <translation>新しいプロファイルの名前を入力</translation>
    </message>
    <message>
        <source>General</source>
        <translation>一般</translation>
    </message>
    <message>
        <source>Overhang Threshold</source>
        <translation>オーバーハングのしきい値</translation>
    </message>
    <message>
        <source>Raise Height</source>
        <translation>持ち上げる高さ</translation>
    </message>
    <message>
        <source>Cross Connection</source>
        <translation>交差連結</translation>
    </message>
    <message>
        <source>Y-shaped Connection</source>
        <translation>Y 字連結</translation>
    </message>
    <message>
        <source>Post Size</source>
        <translation>支柱の寸法</translation>
    </message>
    <message>
        <source>Tip Diameter</source>
        <translation>先端の直径</translation>
    </message>
    <message>
        <source>Tip Angle</source>
        <translation>先端の角度</translation>
    </message>
    <message>
        <source>Post Diameter</source>
        <translation>支柱の直径</translation>
    </message>
    <message>
        <source>Post Space</source>
        <translation>支柱の間隔</translation>
    </message>
    <message>
        <source>Base Diameter</source>
        <translation>基部の直径</translation>
    </message>
    <message>
        <source>Base Height</source>
        <translation>基部の高さ</translation>
    </message>
    <message>
        <source>Trunk Size</source>
        <translation>幹の寸法</translation>
    </message>
    <message>
        <source>Trunk Diameter</source>
        <translation>幹の直径</translation>
    </message>
    <message>
        <source>Trunk Base Diameter</source>
        <translation>幹の基部の直径</translation>
    </message>
    <message>
        <source>Trunk Base Height</source>
        <translation>幹の基部の高さ</translation>
    </message>
    <message>
        <source>Enable Tip Ball</source>
        <translation>先端の球を使う</translation>
    </message>
    <message>
        <source>Enable</source>
        <translation>有効</translation>
    </message>
    <message>
        <source>Disable</source>
        <translation>無効</translation>
    </message>
    <message>
        <source>Tip Ball Diameter</source>
        <translation>先端の球の直径</translation>
    </message>
    <message>
        <source>Bottom Support Only</source>
        <translation>底面のみサポート</translation>
    </message>
    <message>
        <source>Bottom Thickness</source>
        <translation>底面の厚さ</translation>
    </message>
    <message>
        <source>Exterior Only</source>
        <translation>外側のみ</translation>
    </message>
    <message>
        <source>&lt;different values&gt;</source>
        <translation>&lt;異なる値&gt;</translation>
    </message>
    <message>
        <source>Platform</source>
        <translation>台座</translation>
    </message>
    <message>
        <source>Platform Height</source>
        <translation>台座の高さ</translation>
    </message>
    <message>
        <source>Platform Thickness</source>
        <translation>台座の厚さ</translation>
    </message>
    <message>
        <source>Platform Shape</source>
        <translation>台座の形状</translation>
    </message>
    <message>
        <source>Hexgon Hollow</source>
        <translation>六角形の中空</translation>
    </message>
    <message>
        <source>Solid</source>
        <translation>中実</translation>
    </message>
    <message>
        <source>Post</source>
        <translation>支柱</translation>
    </message>
    <message>
        <source>Top Diameter</source>
        <translation>上端の直径</translation>
    </message>
    <message>
        <source>Top Height</source>
        <translation>上端の高さ</translation>
    </message>
    <message>
        <source>Bottom Diameter</source>
        <translation>下端の直径</translation>
    </message>
    <message>
        <source>Bottom Height</source>
        <translation>下端の高さ</translation>
    </message>
    <message>
        <source>Cylinder</source>
        <translation>円柱</translation>
    </message>
    <message>
        <source>Frustum</source>
        <translation>円錐台</translation>
    </message>
    <message>
        <source>Cuboid</source>
        <translation>直方体</translation>
    </message>
    <message>
        <source>Hole Depth</source>
        <translation>穴の深さ</translation>
    </message>
    <message>
        <source>Hole Diameter</source>
        <translation>穴の直径</translation>
    </message>
    <message>
        <source>Hole Size</source>
        <translation>穴の寸法</translation>
    </message>
    <message>
        <source>Restrict Hole Direction</source>
        <translation>穴の方向を制限</translation>
    </message>
    <message>
        <source>Hole Direction</source>
        <translation>穴の方向</translation>
    </message>
    <message>
        <source>Not Restricted</source>
        <translation>制限なし</translation>
    </message>
    <message>
        <source>Vertical</source>
        <translation>垂直</translation>
    </message>
    <message>
        <source>Horizontal</source>
        <translation>水平</translation>
    </message>
    <message>
        <source>X-Axis</source>
        <translation>X 軸</translation>
    </message>
    <message>
        <source>Y-Axis</source>
        <translation>Y 軸</translation>
    </message>
    <message>
        <source>Precision</source>
        <translation>精度</translation>
    </message>
    <message>
        <source>Add New Layer</source>
        <translation>レイヤーを追加</translation>
    </message>
    <message>
        <source>Delete Current Layer</source>
        <translation>現在のレイヤーを削除</translation>
    </message>
    <message>
        <source>Copy Current Layer</source>
        <translation>現在のレイヤーを複製</translation>
    </message>
    <message>
        <source>Add/Delete Layer Height</source>
        <translation>積層ピッチの追加/削除</translation>
    </message>
    <message>
        <source>Add Layer Height</source>
        <translation>積層ピッチを追加</translation>
    </message>
    <message>
        <source>Delete Layer Height</source>
        <translation>積層ピッチを削除</translation>
    </message>
    <message>
        <source>Auto layout newly-imported model</source>
        <translation>読み込んだモデルを自動配置</translation>
    </message>
    <message>
        <source>Check for Updates after start up</source>
        <translation>起動時に更新を確認</translation>
    </message>
    <message>
        <source>Yes</source>
        <translation>はい</translation>
    </message>
    <message>
        <source>No</source>
        <translation>いいえ</translation>
    </message>
    <message>
        <source>Font Size</source>
        <translation>文字の大きさ</translation>
    </message>
    <message>
        <source>Language</source>
        <translation>言語</translation>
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
        <translation>バージョン</translation>
    </message>
    <message>
        <source>Bits</source>
        <translation>ビット</translation>
    </message>
    <message>
        <source>Free software under the GNU General Public License, version 3 or later.</source>
        <translation>GNU 一般公衆利用許諾書バージョン 3 以降に基づくフリーソフトウェアです。</translation>
    </message>
    <message>
        <source>Change Logs</source>
        <translation>変更履歴</translation>
    </message>
    <message>
        <source>Title</source>
        <translation>件名</translation>
    </message>
    <message>
        <source>Suggestion</source>
        <translation>提案</translation>
    </message>
    <message>
        <source>Problem</source>
        <translation>問題</translation>
    </message>
    <message>
        <source>Feedback Content</source>
        <translation>フィードバックの内容</translation>
    </message>
    <message>
        <source>Attachments</source>
        <translation>添付ファイル</translation>
    </message>
    <message>
        <source>Send log files</source>
        <translation>ログファイルを送る</translation>
    </message>
    <message>
        <source>Your Email</source>
        <translation>メールアドレス</translation>
    </message>
    <message>
        <source>Choose attached files</source>
        <translation>添付ファイルを選択</translation>
    </message>
    <message>
        <source>Sending feedback now...</source>
        <translation>フィードバックを送信しています...</translation>
    </message>
    <message>
        <source>Checking network connection...</source>
        <translation>ネットワーク接続を確認しています...</translation>
    </message>
    <message>
        <source>Quorane user support, at your service.</source>
        <translation>Quorane ユーザーサポートがお手伝いします。</translation>
    </message>
    <message>
        <source>Website</source>
        <translation>ウェブサイト</translation>
    </message>
    <message>
        <source>Email</source>
        <translation>メール</translation>
    </message>
    <message>
        <source>Telephone</source>
        <translation>電話</translation>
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
        <translation>Quorane 3D プリント</translation>
    </message>
    <message>
        <source>Checking for Updates...</source>
        <translation>更新を確認しています...</translation>
    </message>
    <message>
        <source>Don&apos;t show this message again</source>
        <translation>今後このメッセージを表示しない</translation>
    </message>
    <message>
        <source>Please select the machine type first. You can change the machine type via [Print]-&gt;[Machine Type] on the menu bar.</source>
        <translation>まず機種を選択してください。機種はメニューバーの [印刷]-&gt;[機種] で変更できます。</translation>
    </message>
    <message>
        <source>No Models Selected, Select a Model to Edit It.</source>
        <translation>モデルが選択されていません。編集するモデルを選択してください。</translation>
    </message>
    <message>
        <source>Surface to Platform</source>
        <translation>面を台に合わせる</translation>
    </message>
    <message>
        <source>Rotate Separately</source>
        <translation>個別に回転</translation>
    </message>
    <message>
        <source>Space Between Models</source>
        <translation>モデルの間隔</translation>
    </message>
    <message>
        <source>Place taller models in the middle</source>
        <translation>背の高いモデルを中央に置く</translation>
    </message>
    <message>
        <source>Uniform Scaling</source>
        <translation>縦横比を保つ</translation>
    </message>
    <message>
        <source>Something went wrong during generating supports!</source>
        <translation>サポートの生成中に問題が発生しました！</translation>
    </message>
    <message>
        <source>An error occurred while accessing the server.</source>
        <translation>サーバーへのアクセス中にエラーが発生しました。</translation>
    </message>
    <message>
        <source>Once cleared, you cannot undo or redo the previous steps. Are you sure to clear undo stack?</source>
        <translation>消去すると、これまでの操作を元に戻したりやり直したりできなくなります。元に戻す履歴を消去しますか？</translation>
    </message>
    <message>
        <source>Do you want to abort printing?</source>
        <translation>印刷を中止しますか？</translation>
    </message>
    <message>
        <source>Saving file task is in progress, do you want to abort it?</source>
        <translation>ファイルの保存中です。中止しますか？</translation>
    </message>
    <message>
        <source>Slice task is in progress, do you want to abort it?</source>
        <translation>スライス中です。中止しますか？</translation>
    </message>
    <message>
        <source>Print task is in progress, do you want to abort it?</source>
        <translation>印刷タスクの実行中です。中止しますか？</translation>
    </message>
    <message>
        <source>Do you want to disconnect machine?</source>
        <translation>プリンターとの接続を切りますか？</translation>
    </message>
    <message>
        <source>If the model with supports or holes extracts shell successfully, the supports and holes will be removed. Are you sure you would do that?</source>
        <translation>サポートや穴のあるモデルのシェルを抽出すると、サポートと穴は削除されます。実行してもよろしいですか？</translation>
    </message>
    <message>
        <source>The file %1 already exists. Do you want to overwrite it?</source>
        <translation>ファイル %1 は既に存在します。上書きしますか？</translation>
    </message>
    <message>
        <source>If the model with holes information is saved as %1, the part will be saved without the holes information. Are you sure you would do that?</source>
        <translation>穴の情報を持つモデルを %1 として保存すると、穴の情報は保存されません。実行してもよろしいですか？</translation>
    </message>
    <message>
        <source>If the model with supports is saved as %1, Quendralix will not able to distinguish between the original model and the support after being reloaded, which may decrease the printing quality. Are you sure you would do that?</source>
        <translation>サポート付きのモデルを %1 として保存すると、再読み込み後に Quendralix は元のモデルとサポートを区別できず、印刷品質が下がることがあります。実行してもよろしいですか？</translation>
    </message>
    <message>
        <source>Auto Supports will delete current supports, sure to continue?</source>
        <translation>自動サポートは現在のサポートを削除します。続行しますか？</translation>
    </message>
    <message>
        <source>Are you Sure to remove material &quot;%1&quot;?</source>
        <translation>材料 &quot;%1&quot; を削除してもよろしいですか？</translation>
    </message>
    <message>
        <source>Are you Sure to remove profile &quot;%1&quot;?</source>
        <translation>プロファイル &quot;%1&quot; を削除してもよろしいですか？</translation>
    </message>
    <message>
        <source>Network error!</source>
        <translation>ネットワークエラー！</translation>
    </message>
    <message>
        <source>Connect failed!</source>
        <translation>接続に失敗しました！</translation>
    </message>
    <message>
        <source>Something went wrong during Cutting model!</source>
        <translation>モデルの切断中に問題が発生しました！</translation>
    </message>
    <message>
        <source>The name length of %1 reaches the 36-byte limit, please shorten the length and reload the file before printing.</source>
        <translation>%1 の名前は 36 バイトの上限に達しています。名前を短くしてファイルを読み込み直してから印刷してください。</translation>
    </message>
    <message>
        <source>The file name is over 36 bytes to send to 3D printer by USB or Wi-Fi connection. shorten the name to %1?</source>
        <translation>ファイル名が USB または Wi-Fi で 3D プリンターに送れる 36 バイトを超えています。名前を %1 に短くしますか？</translation>
    </message>
    <message>
        <source>The printing file is out of the print range, the printer cannot print it. </source>
        <translation>印刷ファイルが印刷範囲を超えているため、プリンターで印刷できません。 </translation>
    </message>
    <message>
        <source>Invalid material name entered.</source>
        <translation>入力された材料名は無効です。</translation>
    </message>
    <message>
        <source>Invalid profile name entered.</source>
        <translation>入力されたプロファイル名は無効です。</translation>
    </message>
    <message>
        <source>Load file failed</source>
        <translation>ファイルを読み込めませんでした</translation>
    </message>
    <message>
        <source>Not support open multiple files once a time, except that file type is STL or OBJ or 3MF or SLC.</source>
        <translation>STL、OBJ、3MF、SLC 以外のファイルは一度に複数開けません。</translation>
    </message>
    <message>
        <source>Machine is busy, pending...</source>
        <translation>プリンターはビジーです。待機しています...</translation>
    </message>
    <message>
        <source>Somthing went wrong during Spliting Holes!</source>
        <translation>穴あけ中に問題が発生しました！</translation>
    </message>
    <message>
        <source>A material with this name already exists.</source>
        <translation>この名前の材料は既に存在します。</translation>
    </message>
    <message>
        <source>Errors has occured to the model. You can</source>
        <translation>モデルにエラーがあります。次の操作ができます:</translation>
    </message>
    <message>
        <source>Model is out of print maximum size after size adjusting , do you want to continue slicing?</source>
        <translation>寸法補正後のモデルが最大印刷サイズを超えています。スライスを続行しますか？</translation>
    </message>
    <message>
        <source>This model is off the platform, do you want to put it on the platform?</source>
        <translation>このモデルは台から離れています。台に置きますか？</translation>
    </message>
    <message>
        <source>Models are off the platform, do you want to continue slicing?</source>
        <translation>モデルが台から離れています。スライスを続行しますか？</translation>
    </message>
    <message>
        <source>Over-heighted after adding raft, are you sure to continue slicing?</source>
        <translation>ラフトを加えると高さを超えます。スライスを続行しますか？</translation>
    </message>
    <message>
        <source>No available cut plane. Draw a plane with your mouse first and then use the Cut function.</source>
        <translation>使用できる切断面がありません。先にマウスで面を描いてから切断してください。</translation>
    </message>
    <message>
        <source>No machine available.</source>
        <translation>使用できるプリンターがありません。</translation>
    </message>
    <message>
        <source>File missing or can&apos;t find any application to open the %1 file.</source>
        <translation>ファイルが見つからないか、%1 ファイルを開くアプリケーションがありません。</translation>
    </message>
    <message>
        <source>Out of memory!</source>
        <translation>メモリが不足しています！</translation>
    </message>
    <message>
        <source>Out of memory! You can have a try by clicking [Edit]--[Clear Undo-Stack] to release memory.</source>
        <translation>メモリが不足しています！[編集]--[元に戻す履歴を消去] でメモリを解放してみてください。</translation>
    </message>
    <message>
        <source>A profile with this name already exists.</source>
        <translation>この名前のプロファイルは既に存在します。</translation>
    </message>
    <message>
        <source>Whether to delete the added support before supporting automatically?</source>
        <translation>自動サポートの前に、追加済みのサポートを削除しますか？</translation>
    </message>
    <message>
        <source>Save changes to this file before closing?</source>
        <translation>閉じる前にこのファイルへの変更を保存しますか？</translation>
    </message>
    <message>
        <source>Save supports to this file now?</source>
        <translation>サポートを今このファイルに保存しますか？</translation>
    </message>
    <message>
        <source>The model has been repaired.</source>
        <translation>モデルを修復しました。</translation>
    </message>
    <message>
        <source>An error occurs when preprocessing for adding supports.</source>
        <translation>サポート追加の前処理中にエラーが発生しました。</translation>
    </message>
    <message>
        <source>An error occurs when extracting shells of selected models.</source>
        <translation>選択したモデルのシェル抽出中にエラーが発生しました。</translation>
    </message>
    <message>
        <source>Failed to remove file %1. Try again with a different file name.</source>
        <translation>ファイル %1 を削除できませんでした。別のファイル名で再試行してください。</translation>
    </message>
    <message>
        <source>Something went wrong during repairing model!</source>
        <translation>モデルの修復中に問題が発生しました！</translation>
    </message>
    <message>
        <source>Save file failed</source>
        <translation>ファイルを保存できませんでした</translation>
    </message>
    <message>
        <source>There&apos;s nothing in scene, load a model and click Print again.</source>
        <translation>シーンに何もありません。モデルを読み込んでからもう一度印刷をクリックしてください。</translation>
    </message>
    <message>
        <source>Something went wrong during sending printing file!</source>
        <translation>印刷ファイルの送信中に問題が発生しました！</translation>
    </message>
    <message>
        <source>Something went wrong during slicing!</source>
        <translation>スライス中に問題が発生しました！</translation>
    </message>
    <message>
        <source>You are running the latest version of Quendralix.</source>
        <translation>Quendralix は最新バージョンです。</translation>
    </message>
    <message>
        <source>A new version of Quendralix is available, would you like to download?</source>
        <translation>Quendralix の新しいバージョンがあります。ダウンロードしますか？</translation>
    </message>
    <message>
        <source>Support structures generation finished.</source>
        <translation>サポート構造の生成が完了しました。</translation>
    </message>
    <message>
        <source>Last task is in progress, pending...</source>
        <translation>前のタスクを実行中です。待機しています...</translation>
    </message>
    <message>
        <source>Printer&apos;s TF card is out of space.</source>
        <translation>プリンターの TF カードの空き容量が足りません。</translation>
    </message>
    <message>
        <source>Unknown error!</source>
        <translation>不明なエラー！</translation>
    </message>
    <message>
        <source>The VGA card can only support old versions of OpenGL. You are suggested updating the driver so that it can support OpenGL 2.1 or above.</source>
        <translation>このグラフィックカードは古い OpenGL にしか対応していません。OpenGL 2.1 以上に対応するようドライバーを更新してください。</translation>
    </message>
    <message>
        <source>Modle with supports cannot support function of Surface to Platform.</source>
        <translation>サポート付きのモデルには「面を台に合わせる」を使えません。</translation>
    </message>
    <message>
        <source>Shell extraction succeed!</source>
        <translation>シェルの抽出に成功しました！</translation>
    </message>
    <message>
        <source>The parameter of &quot;Raise Height&quot; has been modified. The existing support needs to be deleted before supporting automatically. Do you want to continue?</source>
        <translation>&quot;持ち上げる高さ&quot; が変更されました。自動サポートの前に既存のサポートを削除する必要があります。続行しますか？</translation>
    </message>
    <message>
        <source>Feedback title can not be blank.</source>
        <translation>フィードバックの件名を入力してください。</translation>
    </message>
    <message>
        <source>Feedback content can not be blank.</source>
        <translation>フィードバックの内容を入力してください。</translation>
    </message>
    <message>
        <source>Feedback title is too long, can not exceed %1 byte.</source>
        <translation>フィードバックの件名が長すぎます。%1 バイトまでです。</translation>
    </message>
    <message>
        <source>Feedback content is too long, can not exceed %1 byte.</source>
        <translation>フィードバックの内容が長すぎます。%1 バイトまでです。</translation>
    </message>
    <message>
        <source>Can not attach more than %1 file.</source>
        <translation>添付できるファイルは %1 個までです。</translation>
    </message>
    <message>
        <source>Size of attached file can not exceed %1M.</source>
        <translation>添付ファイルのサイズは %1M までです。</translation>
    </message>
    <message>
        <source>Errors occurred while sending feedback.</source>
        <translation>フィードバックの送信中にエラーが発生しました。</translation>
    </message>
    <message>
        <source>Thank you for your valuable suggestion, we will make improvements according to your suggestion.</source>
        <translation>貴重なご意見をありがとうございます。ご意見をもとに改善いたします。</translation>
    </message>
    <message>
        <source>Are you sure to terminate sending feedback?</source>
        <translation>フィードバックの送信を中止しますか？</translation>
    </message>
    <message>
        <source>You can change the machine type via [Print]-&gt;[Machine Type] on the menu bar.</source>
        <translation>機種はメニューバーの [印刷]-&gt;[機種] で変更できます。</translation>
    </message>
    <message>
        <source>Double click surface to touch build platform.</source>
        <translation>台に接する面をダブルクリックしてください。</translation>
    </message>
    <message>
        <source>Select this option to make each model rotate about its center.</source>
        <translation>各モデルをそれぞれの中心で回転させるときに選択します。</translation>
    </message>
    <message>
        <source>File loaded only in part</source>
        <translation>ファイルは一部のみ読み込まれました</translation>
    </message>
    <message>
        <source>The file does not exist.</source>
        <translation>ファイルが存在しません。</translation>
    </message>
    <message>
        <source>This is a folder, not a file.</source>
        <translation>これはファイルではなくフォルダーです。</translation>
    </message>
    <message>
        <source>The file is empty.</source>
        <translation>ファイルが空です。</translation>
    </message>
    <message>
        <source>You have no permission to read this file.</source>
        <translation>このファイルを読み取る権限がありません。</translation>
    </message>
    <message>
        <source>The file cannot be read.</source>
        <translation>ファイルを読み取れません。</translation>
    </message>
    <message>
        <source>The file is damaged: it was cut short and holds %1 of the %2 triangles its header names.</source>
        <translation>ファイルが破損しています：途中で切れており、ヘッダーに記載された %2 個の三角形のうち %1 個しか含まれていません。</translation>
    </message>
    <message>
        <source>The file is damaged: it was cut short inside a facet; %1 of its %2 facets are whole.</source>
        <translation>ファイルが破損しています：ファセットの途中で切れており、%2 個のファセットのうち完全なものは %1 個です。</translation>
    </message>
    <message>
        <source>The file is damaged: %1 of its %2 triangles name vertices the file does not hold.</source>
        <translation>ファイルが破損しています：%2 個の三角形のうち %1 個が、ファイルに存在しない頂点を参照しています。</translation>
    </message>
    <message>
        <source>The 3MF package cannot be read: %1</source>
        <translation>3MF パッケージを読み取れません：%1</translation>
    </message>
    <message>
        <source>The 3MF package lacks its model part %1.</source>
        <translation>3MF パッケージにモデルパート %1 がありません。</translation>
    </message>
    <message>
        <source>The 3MF package holds no usable mesh.</source>
        <translation>3MF パッケージに使用可能なメッシュがありません。</translation>
    </message>
    <message>
        <source>%1 of its %2 objects hold no usable mesh and were left out.</source>
        <translation>%2 個のオブジェクトのうち %1 個に使用可能なメッシュがなく、除外されました。</translation>
    </message>
    <message>
        <source>The file is not in %1 format: it has no valid header.</source>
        <translation>ファイルは %1 形式ではありません：有効なヘッダーがありません。</translation>
    </message>
    <message>
        <source>The file is not in %1 format: it holds no facets.</source>
        <translation>ファイルは %1 形式ではありません：ファセットが含まれていません。</translation>
    </message>
    <message>
        <source>The file is not in %1 format: it holds no vertices.</source>
        <translation>ファイルは %1 形式ではありません：頂点が含まれていません。</translation>
    </message>
    <message>
        <source>The file is not in %1 format: it holds no faces.</source>
        <translation>ファイルは %1 形式ではありません：面が含まれていません。</translation>
    </message>
    <message>
        <source>%1 has no network or USB link to connect to.
First choose a machine type that has one under %2:
%3.</source>
        <translation>%1 にはネットワークまたは USB の接続がありません。
先に %2 で接続できる機種を選んでください:
%3。</translation>
    </message>
    <message>
        <source>Support structures generation finished, but %1 support points got no support: a pillar from them would pass through the model. They are marked in red while supports are edited; add supports there by hand or turn the model.</source>
        <translation>サポート構造の生成が完了しましたが、%1 個のサポートポイントにサポートが付きませんでした：そこからの柱がモデルを貫通してしまうためです。サポート編集中は赤で表示されます。手動でサポートを追加するか、モデルを回転してください。</translation>
    </message>
</context>
<context>
    <name>gcode</name>
    <message>
        <source>Print</source>
        <translation>印刷</translation>
    </message>
</context>
<context>
    <name>material</name>
    <message>
        <source>Quorane Standard Grey</source>
        <translation>Quorane スタンダード グレー</translation>
    </message>
    <message>
        <source>Quorane Standard White</source>
        <translation>Quorane スタンダード ホワイト</translation>
    </message>
    <message>
        <source>Quorane Standard Transparent</source>
        <translation>Quorane スタンダード クリア</translation>
    </message>
    <message>
        <source>Quorane Standard Red</source>
        <translation>Quorane スタンダード レッド</translation>
    </message>
    <message>
        <source>Quorane Standard Green</source>
        <translation>Quorane スタンダード グリーン</translation>
    </message>
    <message>
        <source>Quorane Standard Black</source>
        <translation>Quorane スタンダード ブラック</translation>
    </message>
    <message>
        <source>Quorane ABS-like Grey</source>
        <translation>Quorane ABS ライク グレー</translation>
    </message>
    <message>
        <source>Quorane Washable Grey</source>
        <translation>Quorane 水洗い グレー</translation>
    </message>
    <message>
        <source>Quorane Washable White</source>
        <translation>Quorane 水洗い ホワイト</translation>
    </message>
    <message>
        <source>Quorane Washable Beige</source>
        <translation>Quorane 水洗い ベージュ</translation>
    </message>
    <message>
        <source>[Custom Material]</source>
        <translation>[カスタム材料]</translation>
    </message>
</context>
<context>
    <name>raft</name>
    <message>
        <source>Margin</source>
        <translation>余白</translation>
    </message>
</context>
<context>
    <name>resolution</name>
    <message>
        <source>General</source>
        <translation>一般</translation>
    </message>
    <message>
        <source>VOV1200 Dental Cast (Crown &amp; Bridge)</source>
        <translation>VOV1200 歯科鋳造 (クラウン &amp; ブリッジ)</translation>
    </message>
    <message>
        <source>VOV1200 Dental Cast (Partial frame)</source>
        <translation>VOV1200 歯科鋳造 (部分床フレーム)</translation>
    </message>
    <message>
        <source>Vazizavod Guide HR</source>
        <translation>Vazizavod ガイド HR</translation>
    </message>
    <message>
        <source>Vazizavod Tray HR</source>
        <translation>Vazizavod トレー HR</translation>
    </message>
    <message>
        <source>Vazizavod Cast HR</source>
        <translation>Vazizavod 鋳造 HR</translation>
    </message>
    <message>
        <source>Vazizavod Splint HR</source>
        <translation>Vazizavod スプリント HR</translation>
    </message>
    <message>
        <source>Vazizavod Temp 385</source>
        <translation>Vazizavod テンポラリー 385</translation>
    </message>
    <message>
        <source>Vazizavod Mock up HR 385</source>
        <translation>Vazizavod モックアップ HR 385</translation>
    </message>
</context>
<context>
    <name>tip</name>
    <message>
        <source>After finished cutting,the new model will be in their original position,
won&apos;t be shifted automatically anymore.</source>
        <translation>切断後、新しいモデルは元の位置に残り、
自動では移動しません。</translation>
    </message>
    <message>
        <source>Unsupported File Type</source>
        <translation>対応していないファイル形式</translation>
    </message>
    <message>
        <source>Hold Ctrl key and click-drag mouse left to add Cross Connection or Inclined Support.</source>
        <translation>Ctrl キーを押しながら左ドラッグで交差連結または斜めのサポートを追加します。</translation>
    </message>
    <message>
        <source>Press Ctrl button and mouse left to delete support in region selection.</source>
        <translation>Ctrl キーを押しながら左ドラッグで範囲内のサポートを削除します。</translation>
    </message>
    <message>
        <source>Click mouse left to select supports need editing (hold Ctrl to do multi selection),
click mouse right to edit selected supports.</source>
        <translation>左クリックで編集するサポートを選択し (Ctrl で複数選択)、
右クリックで選択したサポートを編集します。</translation>
    </message>
    <message>
        <source>Only add Auto Supports or do Clear Supports to the selected model.</source>
        <translation>選択したモデルだけに自動サポートまたはサポート消去を行います。</translation>
    </message>
    <message>
        <source>Used to ensure areas for generating supports on the model surface,
when value is higher, smaller angles of model surface in vertical
direction would not add supports.</source>
        <translation>モデル表面のどこにサポートを生成するかを決めます。
値が大きいほど、垂直方向に対して角度の小さい面には
サポートが付きません。</translation>
    </message>
    <message>
        <source>The diameter size of support and model contact part. The bigger
diameter the stronger support, and the harder to remove.</source>
        <translation>サポートがモデルに接する部分の直径です。直径が大きいほど
サポートは強くなり、取り外しにくくなります。</translation>
    </message>
    <message>
        <source>The angle between tip slope and the vertical direction, a smaller
angle makes a longer tip.</source>
        <translation>先端の斜面と垂直方向の間の角度です。角度が小さいほど
先端が長くなります。</translation>
    </message>
    <message>
        <source>The diameter of support post, the larger the diameter of supporting
the stronger it will be, the more difficult to remove.</source>
        <translation>支柱の直径です。直径が大きいほどサポートは
強くなり、取り外しにくくなります。</translation>
    </message>
    <message>
        <source>The diameter of the bottom post, the larger the base diameter the
easier supports stick to the built plate, the more difficult to remove.</source>
        <translation>下部の支柱の直径です。基部の直径が大きいほど
サポートが台に付きやすく、取り外しにくくなります。</translation>
    </message>
    <message>
        <source>The height of the support at the bottom of the bold part, the higher the
base height, the stronger support bottom, the more difficult to remove.</source>
        <translation>太い基部の高さです。基部が高いほど
サポートの底は強くなり、取り外しにくくなります。</translation>
    </message>
    <message>
        <source>The spacing among posts, the smaller the value the closer the posts.</source>
        <translation>支柱どうしの間隔です。値が小さいほど支柱が密になります。</translation>
    </message>
    <message>
        <source>Put the model to the entered Raise Height, then generate Auto Supports.
0 means not changing model position.</source>
        <translation>モデルを入力した高さまで持ち上げてから自動サポートを生成します。
0 はモデルの位置を変えません。</translation>
    </message>
    <message>
        <source>Connect the adjacent supports with a slash to get a stronger and more stable effect.</source>
        <translation>隣り合うサポートを斜めの棒でつなぎ、強く安定させます。</translation>
    </message>
    <message>
        <source>Connect part of support points with two supports nearby, no more independent
supports exist, thus reducing inner support and saving filament.</source>
        <translation>一部のサポート点を近くの 2 本のサポートにつなぎ、独立したサポートを
なくします。内側のサポートが減り、材料を節約できます。</translation>
    </message>
    <message>
        <source>Add a sphere ball at the end of support where support has contact with
model, making it more solid to connect support and model.</source>
        <translation>サポートがモデルに接する先端に球を付け、
サポートとモデルをしっかりつなぎます。</translation>
    </message>
    <message>
        <source>Bigger size in ball diameter make it more solid to connect support and
model but harder to remove the ball support after printing.</source>
        <translation>球の直径が大きいほどサポートとモデルはしっかりつながりますが、
印刷後に球付きのサポートを取り外しにくくなります。</translation>
    </message>
    <message>
        <source>Only generate supports automatically at the bottom of the model.</source>
        <translation>モデルの底面にだけ自動でサポートを生成します。</translation>
    </message>
    <message>
        <source>Determine which parts of model belong to the bottom, in which thickness
range will generate Auto Supports.</source>
        <translation>モデルのどこまでを底面とみなすかを決めます。この厚さの
範囲に自動サポートを生成します。</translation>
    </message>
    <message>
        <source>Generate supports which can contact with build plate only.</source>
        <translation>台に接するサポートだけを生成します。</translation>
    </message>
    <message>
        <source>Setting variable layer height and ratio in specified Z-axis height, which all can be modified
by right click the model layer height column and add or delete variable layer height.</source>
        <translation>指定した Z 高さに可変積層ピッチとその比率を設定します。すべて、積層ピッチの列を
右クリックして可変積層ピッチを追加・削除することで変更できます。</translation>
    </message>
    <message>
        <source>Set the ratio of the variable layer height relative to the base layer height,
which is set in the Expert Mode dialog box.</source>
        <translation>基本の積層ピッチに対する可変積層ピッチの比率を設定します。
基本の積層ピッチは詳細設定で設定します。</translation>
    </message>
    <message>
        <source>Add setting of variable layer height and ratio in specified model height.</source>
        <translation>指定したモデルの高さに可変積層ピッチと比率の設定を追加します。</translation>
    </message>
    <message>
        <source>Delete setting of variable layer height and ratio in specified model height.</source>
        <translation>指定したモデルの高さの可変積層ピッチと比率の設定を削除します。</translation>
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
        <translation>モデルを編集する</translation>
    </message>
    <message>
        <source>Turn, pan and zoom the view; the models stay put.</source>
        <translation>視点を回転・移動・拡大します。モデルは動きません。</translation>
    </message>
    <message>
        <source>Drag a picked model over the plate, or type its position.</source>
        <translation>選択したモデルを台の上でドラッグするか、位置を入力します。</translation>
    </message>
    <message>
        <source>Turn a picked model, or lay one of its faces on the plate.</source>
        <translation>選択したモデルを回転するか、その面の一つを台に合わせます。</translation>
    </message>
    <message>
        <source>Make a picked model larger or smaller.</source>
        <translation>選択したモデルを拡大・縮小します。</translation>
    </message>
    <message>
        <source>Cut a picked model in two with a plane.</source>
        <translation>選択したモデルを平面で二つに切断します。</translation>
    </message>
    <message>
        <source>From model to print</source>
        <translation>モデルから印刷まで</translation>
    </message>
    <message>
        <source>Put models, projects or sliced files on the plate.</source>
        <translation>モデル、プロジェクト、スライス済みファイルを台に置きます。</translation>
    </message>
    <message>
        <source>Add supports automatically or place them one by one.</source>
        <translation>サポートを自動で付けるか、一つずつ配置します。</translation>
    </message>
    <message>
        <source>Slice the plate for your machine and send or save the job.</source>
        <translation>プリンターに合わせて台をスライスし、ジョブを送信または保存します。</translation>
    </message>
    <message>
        <source>Next steps</source>
        <translation>次のステップ</translation>
    </message>
    <message>
        <source>Menus</source>
        <translation>メニュー</translation>
    </message>
    <message>
        <source>Slicing</source>
        <translation>スライス</translation>
    </message>
    <message>
        <source>Printing</source>
        <translation>印刷</translation>
    </message>
    <message>
        <source>This tour</source>
        <translation>このガイド</translation>
    </message>
    <message>
        <source>Everything else is in the menus above the view: files, editing, printing, the view and help.</source>
        <translation>その他の操作はすべてビューの上のメニューにあります:ファイル、編集、印刷、表示、ヘルプ。</translation>
    </message>
    <message>
        <source>Print opens the slice settings: check the machine, the resin and the layer height, then slice.</source>
        <translation>印刷を押すとスライス設定が開きます。機種、レジン、積層ピッチを確認してからスライスします。</translation>
    </message>
    <message>
        <source>Connect the printer from the Print menu to send the sliced job, or save the file and print it from a USB stick.</source>
        <translation>印刷メニューからプリンターに接続してジョブを送信するか、ファイルを保存して USB メモリから印刷します。</translation>
    </message>
    <message>
        <source>You can take this tour again at any time: %1 &gt; %2.</source>
        <translation>このガイドはいつでも %1 &gt; %2 からもう一度見られます。</translation>
    </message>
</context>
</TS>
