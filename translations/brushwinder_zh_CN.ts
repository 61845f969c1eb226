<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="zh_CN">
<context>
    <name>AboutWindow</name>
    <message>
        <source>About %1</source>
        <translation>关于 %1</translation>
    </message>
</context>
<context>
    <name>AddScanTypeDialog</name>
    <message>
        <source>Add</source>
        <translation>添加</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>取消</translation>
    </message>
    <message>
        <source>Add a junk file type</source>
        <translation>添加垃圾文件类型</translation>
    </message>
    <message>
        <source>Enter a pattern of file names, such as *.bck</source>
        <translation>输入文件名模式，例如 *.bck</translation>
    </message>
    <message>
        <source>Pattern:</source>
        <translation>模式：</translation>
    </message>
    <message>
        <source>Description:</source>
        <translation>描述：</translation>
    </message>
</context>
<context>
    <name>Banner</name>
    <message>
        <source>About</source>
        <translation>关于</translation>
    </message>
    <message>
        <source>Help</source>
        <translation>帮助</translation>
    </message>
    <message>
        <source>Version %1</source>
        <translation>版本 %1</translation>
    </message>
    <message>
        <source>Quick, one-click clean-up and care for your disk</source>
        <translation>一键快速清理，呵护您的磁盘</translation>
    </message>
</context>
<context>
    <name>BarChartModel</name>
    <message>
        <source>%1: %2</source>
        <translation>%1：%2</translation>
    </message>
    <message>
        <source>Name</source>
        <translation>名称</translation>
    </message>
    <message>
        <source>Size</source>
        <translation>大小</translation>
    </message>
</context>
<context>
    <name>ChartBars</name>
    <message>
        <source>Other</source>
        <translation>其他</translation>
    </message>
</context>
<context>
    <name>CleanEndNotification</name>
    <message>
        <source>Clean completed</source>
        <translation>清理完成</translation>
    </message>
</context>
<context>
    <name>CleanEndNotifier</name>
    <message>
        <source>Open</source>
        <translation>打开</translation>
    </message>
    <message>
        <source>Restore</source>
        <translation>恢复</translation>
    </message>
</context>
<context>
    <name>CleanRecord</name>
    <message>
        <source>The last clean deleted %1 for good, which cannot be restored (caches always go for good: in the trash they would free nothing).</source>
        <translation>上次清理永久删除了 %1，这些内容无法恢复（缓存总是被永久删除：放入回收站并不能释放任何空间）。</translation>
    </message>
</context>
<context>
    <name>CleanRuns</name>
    <message>
        <source>Deleting: %1</source>
        <translation>正在删除：%1</translation>
    </message>
</context>
<context>
    <name>CleanTotalsText</name>
    <message>
        <source>%1 freed</source>
        <translation>已释放 %1</translation>
    </message>
    <message>
        <source>%1 moved to the trash</source>
        <translation>已将 %1 移至回收站</translation>
    </message>
    <message>
        <source>%1, %2</source>
        <translation>%1，%2</translation>
    </message>
    <message>
        <source>nothing removed</source>
        <translation>未删除任何内容</translation>
    </message>
</context>
<context>
    <name>CostlyCaches</name>
    <message>
        <source>Not ticked: it takes long or costs money to fetch again</source>
        <translation>未勾选：重新获取耗时较长或需要付费</translation>
    </message>
</context>
<context>
    <name>DriveChoicePage</name>
    <message>
        <source>File system</source>
        <translation>文件系统</translation>
    </message>
    <message>
        <source>Type</source>
        <translation>类型</translation>
    </message>
    <message>
        <source>Total size</source>
        <translation>总大小</translation>
    </message>
    <message>
        <source>Free space</source>
        <translation>可用空间</translation>
    </message>
    <message>
        <source>Next</source>
        <translation>下一步</translation>
    </message>
    <message>
        <source>Deep Clean</source>
        <translation>深度清理</translation>
    </message>
    <message>
        <source>Choose the drives to search and click Next. You can then choose which of the junk files found to delete.</source>
        <translation>请选择要搜索的驱动器，然后点击“下一步”。之后可以选择要删除哪些找到的垃圾文件。</translation>
    </message>
    <message>
        <source>Drives</source>
        <translation>驱动器</translation>
    </message>
</context>
<context>
    <name>EntryDeleter</name>
    <message>
        <source>locked by another program</source>
        <translation>已被其他程序锁定</translation>
    </message>
    <message>
        <source>holds a mount point</source>
        <translation>包含挂载点</translation>
    </message>
</context>
<context>
    <name>EntryGrouper</name>
    <message>
        <source>Cache of %1</source>
        <translation>%1 的缓存</translation>
    </message>
</context>
<context>
    <name>EntryTexts</name>
    <message>
        <source>%1 bytes</source>
        <translation>%1 字节</translation>
    </message>
</context>
<context>
    <name>GeneralSettingsPage</name>
    <message>
        <source>Start at login</source>
        <translation>登录时启动</translation>
    </message>
    <message>
        <source>Move junk files to the trash</source>
        <translation>将垃圾文件移至回收站</translation>
    </message>
    <message>
        <source>Delete junk files permanently</source>
        <translation>永久删除垃圾文件</translation>
    </message>
    <message>
        <source>General settings</source>
        <translation>常规设置</translation>
    </message>
    <message>
        <source>Keep the last</source>
        <translation>历史记录保留最近</translation>
    </message>
    <message>
        <source>Starts %1 when you log in, through your desktop session&apos;s autostart folder:
%2</source>
        <translation>登录时通过桌面会话的自动启动文件夹启动 %1：
%2</translation>
    </message>
    <message>
        <source>The files go to your desktop&apos;s trash, where they can be restored from the file manager.</source>
        <translation>文件将移至桌面的回收站，可在文件管理器中恢复。</translation>
    </message>
    <message>
        <source>Clean options</source>
        <translation>清理选项</translation>
    </message>
</context>
<context>
    <name>HeaderCheckBox</name>
    <message>
        <source>Select all</source>
        <translation>全选</translation>
    </message>
</context>
<context>
    <name>HistoryPage</name>
    <message>
        <source>Put what the last clean moved to the trash back where it was</source>
        <translation>将上次清理移至回收站的内容放回原处</translation>
    </message>
    <message>
        <source>Time</source>
        <translation>时间</translation>
    </message>
    <message>
        <source>Report</source>
        <translation>报告</translation>
    </message>
    <message>
        <source>Clear the history</source>
        <translation>清除历史记录</translation>
    </message>
    <message>
        <source>Restore the last clean</source>
        <translation>恢复上次清理的内容</translation>
    </message>
</context>
<context>
    <name>KeptFilesPage</name>
    <message>
        <source>Remove</source>
        <translation>移除</translation>
    </message>
    <message>
        <source>Files and folders no scan lists again. Keep one from a result list (right-click or Ctrl+K) or with &quot;brushwinder keep&quot;.</source>
        <translation>任何扫描都不会再列出的文件和文件夹。可在结果列表中（右键单击或按 Ctrl+K）或使用“brushwinder keep”保留文件。</translation>
    </message>
    <message>
        <source>Kept files</source>
        <translation>保留的文件</translation>
    </message>
</context>
<context>
    <name>MainWindow</name>
    <message>
        <source>Overview</source>
        <translation>概览</translation>
    </message>
    <message>
        <source>Settings</source>
        <translation>设置</translation>
    </message>
    <message>
        <source>Tell a friend</source>
        <translation>推荐给朋友</translation>
    </message>
    <message>
        <source>Exit</source>
        <translation>退出</translation>
    </message>
    <message>
        <source>Scan completed</source>
        <translation>扫描完成</translation>
    </message>
    <message>
        <source>The scan has finished; the junk it found is ready to clean.</source>
        <translation>扫描已结束，可以清理找到的垃圾文件了。</translation>
    </message>
    <message>
        <source>&amp;Open</source>
        <translation>打开(&amp;O)</translation>
    </message>
    <message>
        <source>Start</source>
        <translation>开始</translation>
    </message>
    <message>
        <source>Quick Clean</source>
        <translation>快速清理</translation>
    </message>
    <message>
        <source>Deep Clean</source>
        <translation>深度清理</translation>
    </message>
    <message>
        <source>Options</source>
        <translation>选项</translation>
    </message>
    <message>
        <source>About</source>
        <translation>关于</translation>
    </message>
    <message>
        <source>Version %1</source>
        <translation>版本 %1</translation>
    </message>
    <message>
        <source>%1 keeps running in the tray. Choose Exit in its menu to end it.</source>
        <translation>%1 将在系统托盘中继续运行。要退出，请在其菜单中选择“退出”。</translation>
    </message>
</context>
<context>
    <name>OptionsDialog</name>
    <message>
        <source>Scan settings</source>
        <translation>扫描设置</translation>
    </message>
    <message>
        <source>Ignore list</source>
        <translation>忽略列表</translation>
    </message>
    <message>
        <source>Updates</source>
        <translation>更新</translation>
    </message>
    <message>
        <source>Backup</source>
        <translation>备份</translation>
    </message>
    <message>
        <source>General settings</source>
        <translation>常规设置</translation>
    </message>
    <message>
        <source>Junk file types</source>
        <translation>垃圾文件类型</translation>
    </message>
    <message>
        <source>History</source>
        <translation>历史记录</translation>
    </message>
    <message>
        <source>Folder</source>
        <translation>文件夹</translation>
    </message>
    <message>
        <source>What is removed</source>
        <translation>删除内容</translation>
    </message>
    <message>
        <source>Safety</source>
        <translation>安全性</translation>
    </message>
    <message>
        <source>Scan type</source>
        <translation>扫描类型</translation>
    </message>
    <message>
        <source>Quick Clean folders</source>
        <translation>快速清理文件夹</translation>
    </message>
    <message>
        <source>Options</source>
        <translation>选项</translation>
    </message>
    <message>
        <source>Kept files</source>
        <translation>保留的文件</translation>
    </message>
    <message>
        <source>Help</source>
        <translation>帮助</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>确定</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>取消</translation>
    </message>
</context>
<context>
    <name>OverviewPage</name>
    <message>
        <source>Status</source>
        <translation>状态</translation>
    </message>
    <message>
        <source>Current state:</source>
        <translation>当前状态：</translation>
    </message>
    <message>
        <source>Last clean:</source>
        <translation>上次清理：</translation>
    </message>
    <message>
        <source>Processed:</source>
        <translation>已处理：</translation>
    </message>
    <message>
        <source>Cleaned:</source>
        <translation>已清理：</translation>
    </message>
    <message>
        <source>Start</source>
        <translation>开始</translation>
    </message>
    <message>
        <source>Quick Clean</source>
        <translation>快速清理</translation>
    </message>
    <message>
        <source>Clean the places where junk collects</source>
        <translation>清理垃圾文件常见的位置</translation>
    </message>
    <message>
        <source>Deep Clean</source>
        <translation>深度清理</translation>
    </message>
    <message>
        <source>Search whole drives for junk</source>
        <translation>在整个驱动器中搜索垃圾文件</translation>
    </message>
    <message>
        <source>Advanced functions</source>
        <translation>高级功能</translation>
    </message>
    <message>
        <source>General settings</source>
        <translation>常规设置</translation>
    </message>
    <message>
        <source>Junk file types</source>
        <translation>垃圾文件类型</translation>
    </message>
    <message>
        <source>View history</source>
        <translation>查看历史记录</translation>
    </message>
    <message>
        <source>Space freed by the last cleans</source>
        <translation>最近几次清理释放的空间</translation>
    </message>
    <message>
        <source>No cleans to show yet.</source>
        <translation>尚无可显示的清理记录。</translation>
    </message>
</context>
<context>
    <name>PermanentDeleteQuestion</name>
    <message>
        <source>Delete</source>
        <translation>删除</translation>
    </message>
    <message>
        <source>Selected files: %1</source>
        <translation>已选文件：%1</translation>
    </message>
    <message>
        <source>Selected size: %1</source>
        <translation>已选大小：%1</translation>
    </message>
    <message>
        <source>Delete the selected files for good?</source>
        <translation>永久删除所选文件？</translation>
    </message>
    <message>
        <source>This cannot be undone.</source>
        <translation>此操作无法撤销。</translation>
    </message>
    <message>
        <source>Delete part of the selection for good?</source>
        <translation>永久删除部分所选内容？</translation>
    </message>
    <message>
        <source>Freed at once, for good: %1</source>
        <translation>立即永久释放：%1</translation>
    </message>
    <message>
        <source>Moved to the trash: %1</source>
        <translation>移至回收站：%1</translation>
    </message>
    <message>
        <source>Caches and old trash items go for good: in the trash they would free nothing.</source>
        <translation>缓存和回收站中的旧项目将被永久删除：放入回收站并不能释放任何空间。</translation>
    </message>
    <message>
        <source>What goes for good cannot be undone.</source>
        <translation>永久删除的内容无法恢复。</translation>
    </message>
</context>
<context>
    <name>PlaceWalk</name>
    <message>
        <source>it is a symbolic link or not a folder, and links are not followed</source>
        <translation>它是符号链接或不是文件夹，且不跟随链接</translation>
    </message>
    <message>
        <source>it lies on another filesystem</source>
        <translation>它位于另一个文件系统上</translation>
    </message>
</context>
<context>
    <name>ProgressTexts</name>
    <message>
        <source>%1 folder, %2 found, %3</source>
        <translation>%1 个文件夹，找到 %2 项，%3</translation>
    </message>
    <message>
        <source>%1 folders, %2 found, %3</source>
        <translation>%1 个文件夹，找到 %2 项，%3</translation>
    </message>
    <message>
        <source>%1 of %2 entry, %3 of %4</source>
        <translation>%1/%2 项，%3/%4</translation>
    </message>
    <message>
        <source>%1 of %2 entries, %3 of %4</source>
        <translation>%1/%2 项，%3/%4</translation>
    </message>
</context>
<context>
    <name>ResultGroupModel</name>
    <message numerus="yes">
        <source>%n entries</source>
        <translation>
            <numerusform>%n 项</numerusform>
        </translation>
    </message>
    <message>
        <source>%1 ticked</source>
        <translation>已勾选 %1</translation>
    </message>
    <message>
        <source>%1, group of %2, %3, %4</source>
        <translation>%1，包含 %2 的组，%3，%4</translation>
    </message>
</context>
<context>
    <name>ResultPage</name>
    <message>
        <source>Largest groups</source>
        <translation>最大的分组</translation>
    </message>
    <message>
        <source>Nothing found yet.</source>
        <translation>尚未找到任何内容。</translation>
    </message>
    <message>
        <source>Scanning:</source>
        <translation>正在扫描：</translation>
    </message>
    <message>
        <source>Total files:</source>
        <translation>文件总数：</translation>
    </message>
    <message>
        <source>Total size:</source>
        <translation>总大小：</translation>
    </message>
    <message>
        <source>Selected files:</source>
        <translation>已选文件：</translation>
    </message>
    <message>
        <source>Selected size:</source>
        <translation>已选大小：</translation>
    </message>
    <message>
        <source>Result list</source>
        <translation>结果列表</translation>
    </message>
    <message>
        <source>Keep: never list again</source>
        <translation>保留：不再列出</translation>
    </message>
    <message>
        <source>Pause</source>
        <translation>暂停</translation>
    </message>
    <message>
        <source>Continue</source>
        <translation>继续</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>取消</translation>
    </message>
    <message>
        <source>Delete</source>
        <translation>删除</translation>
    </message>
    <message>
        <source>Scan completed.</source>
        <translation>扫描完成。</translation>
    </message>
</context>
<context>
    <name>ResultTexts</name>
    <message>
        <source>%1, %2</source>
        <translation>%1，%2</translation>
    </message>
    <message>
        <source>Delete completed: %1.</source>
        <translation>删除完成：%1。</translation>
    </message>
</context>
<context>
    <name>ScanRoots</name>
    <message>
        <source>the home folder</source>
        <translation>主文件夹</translation>
    </message>
    <message>
        <source>the system folder</source>
        <translation>系统文件夹</translation>
    </message>
    <message>
        <source>the programs folder</source>
        <translation>程序文件夹</translation>
    </message>
    <message>
        <source>the temporary folder</source>
        <translation>临时文件夹</translation>
    </message>
    <message>
        <source>HOME is not set</source>
        <translation>HOME 未设置</translation>
    </message>
    <message>
        <source>it is not set</source>
        <translation>未设置</translation>
    </message>
    <message>
        <source>&quot;%1&quot; is not an absolute path</source>
        <translation>“%1”不是绝对路径</translation>
    </message>
    <message>
        <source>&quot;%1&quot; is the whole system</source>
        <translation>“%1”是整个系统</translation>
    </message>
    <message>
        <source>The Quick Clean skips %1: %2</source>
        <translation>快速清理将跳过%1：%2</translation>
    </message>
</context>
<context>
    <name>ScanTypesPage</name>
    <message>
        <source>File type</source>
        <translation>文件类型</translation>
    </message>
    <message>
        <source>Description</source>
        <translation>描述</translation>
    </message>
    <message>
        <source>Add</source>
        <translation>添加</translation>
    </message>
    <message>
        <source>Remove</source>
        <translation>移除</translation>
    </message>
    <message>
        <source>Restore defaults</source>
        <translation>恢复默认值</translation>
    </message>
    <message>
        <source>Junk file types</source>
        <translation>垃圾文件类型</translation>
    </message>
</context>
<context>
    <name>ScheduleBox</name>
    <message>
        <source>Scheduled clean</source>
        <translation>定时清理</translation>
    </message>
    <message>
        <source>Off</source>
        <translation>关闭</translation>
    </message>
    <message>
        <source>Daily</source>
        <translation>每天</translation>
    </message>
    <message>
        <source>Weekly</source>
        <translation>每周</translation>
    </message>
    <message>
        <source>A systemd user timer runs the clean without asking, as &quot;brushwinder schedule&quot; sets it</source>
        <translation>systemd 用户定时器按照“brushwinder schedule”的设置运行清理，不会询问</translation>
    </message>
    <message>
        <source>The scheduled clean leaves files modified within the last days alone</source>
        <translation>定时清理不会处理最近几天内修改过的文件</translation>
    </message>
    <message>
        <source>days</source>
        <translation>天</translation>
    </message>
    <message>
        <source>Runs:</source>
        <translation>运行：</translation>
    </message>
    <message>
        <source>Age limit:</source>
        <translation>保留最近：</translation>
    </message>
    <message>
        <source>Next run:</source>
        <translation>下次运行：</translation>
    </message>
    <message>
        <source>unknown</source>
        <translation>未知</translation>
    </message>
    <message>
        <source>none</source>
        <translation>无</translation>
    </message>
    <message>
        <source>%1: no command line there to run the scheduled clean; it is installed beside the window</source>
        <translation>%1：该处没有可运行定时清理的命令行程序；它应与窗口程序安装在同一位置</translation>
    </message>
    <message>
        <source>Until then, systemd keeps the schedule it had.</source>
        <translation>在此之前，systemd 将保留原有的计划。</translation>
    </message>
</context>
<context>
    <name>ScheduleChange</name>
    <message>
        <source>%1: systemd runs no program whose path holds %2; move brushwinder to a folder without it</source>
        <translation>%1：systemd 不运行路径中含有 %2 的程序；请将 brushwinder 移至路径中不含该字符的文件夹</translation>
    </message>
    <message>
        <source>The systemd user manager cannot be reached from here</source>
        <translation>无法从此处连接 systemd 用户管理器</translation>
    </message>
    <message>
        <source>The timer could not be stopped</source>
        <translation>无法停止定时器</translation>
    </message>
    <message>
        <source>The timer could not be enabled</source>
        <translation>无法启用定时器</translation>
    </message>
    <message>
        <source>; to finish, run:</source>
        <translation>；要完成操作，请运行：</translation>
    </message>
</context>
<context>
    <name>SystemClean</name>
    <message>
        <source>scan --system needs root: run it with sudo</source>
        <translation>scan --system 需要 root 权限：请使用 sudo 运行</translation>
    </message>
    <message>
        <source>clean --system --root needs root: run it with sudo</source>
        <translation>clean --system --root 需要 root 权限：请使用 sudo 运行</translation>
    </message>
    <message>
        <source>as a user, clean --system takes only --yes and --dry-run; run it with sudo for the other options</source>
        <translation>以普通用户身份运行时，clean --system 只接受 --yes 和 --dry-run；如需使用其他选项，请使用 sudo 运行</translation>
    </message>
    <message>
        <source>pkexec could not be started (%1): a system clean needs it, or root; nothing was removed</source>
        <translation>无法启动 pkexec（%1）：系统清理需要 pkexec 或 root 权限；未删除任何内容</translation>
    </message>
    <message>
        <source>the system clean was stopped</source>
        <translation>系统清理已中止</translation>
    </message>
    <message>
        <source>the administrator&apos;s consent was not given; nothing was removed</source>
        <translation>管理员未同意；未删除任何内容</translation>
    </message>
    <message>
        <source>the system clean was not authorized: the consent was refused, or no polkit authentication agent could ask for it; nothing was removed</source>
        <translation>系统清理未获授权：授权请求被拒绝，或没有可用的 polkit 认证代理来请求授权；未删除任何内容</translation>
    </message>
</context>
<context>
    <name>SystemTypes</name>
    <message>
        <source>APT&apos;s downloaded packages</source>
        <translation>APT 下载的软件包</translation>
    </message>
    <message>
        <source>APT downloads a package again when it needs it; installed packages stay installed. APT&apos;s lock file is left alone.</source>
        <translation>APT 在需要时会重新下载软件包；已安装的软件包仍保持安装。APT 的锁文件不会被改动。</translation>
    </message>
    <message>
        <source>Archived journals older than 30 days</source>
        <translation>超过 30 天的归档日志</translation>
    </message>
    <message>
        <source>The journal only writes its active files; archived files hold old log entries and are never written again.</source>
        <translation>日志系统只写入其活动文件；归档文件保存的是旧的日志条目，不会再被写入。</translation>
    </message>
    <message>
        <source>Core dumps</source>
        <translation>核心转储</translation>
    </message>
    <message>
        <source>Memory images of programs that crashed, kept for debugging; no program needs them to run.</source>
        <translation>崩溃程序的内存映像，留作调试之用；任何程序运行都不需要它们。</translation>
    </message>
    <message>
        <source>Apport crash reports</source>
        <translation>Apport 崩溃报告</translation>
    </message>
    <message>
        <source>Reports of crashes that Apport kept to send; no program needs them to run.</source>
        <translation>Apport 保留以待发送的崩溃报告；任何程序运行都不需要它们。</translation>
    </message>
    <message>
        <source>Rotated logs older than 7 days</source>
        <translation>超过 7 天的轮转日志</translation>
    </message>
    <message>
        <source>Log rotation moved them aside; programs write only the current logs.</source>
        <translation>日志轮转已将它们移到一旁；程序只写入当前日志。</translation>
    </message>
    <message>
        <source>Old temporary files</source>
        <translation>旧的临时文件</translation>
    </message>
    <message>
        <source>Entries of /var/tmp older than 30 days and of /tmp older than 10 days, the ages systemd-tmpfiles removes them at; a file a program holds open or locks is left alone.</source>
        <translation>/var/tmp 中超过 30 天、/tmp 中超过 10 天的条目，这也是 systemd-tmpfiles 删除它们的时限；被程序打开或锁定的文件不会被改动。</translation>
    </message>
</context>
</TS>
