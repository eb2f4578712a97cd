<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="en" sourcelanguage="en">
<context>
    <name>MainWindow</name>
    <message>
        <location filename="../form/mainwindow.ui" line="6"/>
        <source>MainWindow</source>
        <translation>MainWindow</translation>
    </message>
    <message>
        <location filename="../form/mainwindow.ui" line="27"/>
        <source>LSVW</source>
        <translation>LSVW</translation>
    </message>
    <message>
        <location filename="../form/mainwindow.ui" line="33"/>
        <location filename="../form/mainwindow.ui" line="6750"/>
        <source>BPCS</source>
        <translation>BPCS</translation>
    </message>
    <message>
        <location filename="../form/mainwindow.ui" line="39"/>
        <source>BPFA</source>
        <translation>BPFA</translation>
    </message>
    <message>
        <location filename="../form/mainwindow.ui" line="45"/>
        <source>LSDJ</source>
        <translation>LSDJ</translation>
    </message>
    <message>
        <location filename="../form/mainwindow.ui" line="51"/>
        <source>LSFI</source>
        <translation>LSFI</translation>
    </message>
    <message>
        <location filename="../form/mainwindow.ui" line="57"/>
        <source>BPPB</source>
        <translation>BPPB</translation>
    </message>
    <message>
        <location filename="../form/mainwindow.ui" line="63"/>
        <location filename="../form/mainwindow.ui" line="6743"/>
        <source>LSP</source>
        <translation>LSP</translation>
    </message>
    <message>
        <location filename="../form/mainwindow.ui" line="80"/>
        <source>BP DEMAND</source>
        <translation>BP DEMAND</translation>
    </message>
    <message>
        <location filename="../form/mainwindow.ui" line="111"/>
        <location filename="../form/mainwindow.ui" line="131"/>
        <source>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;kg/cm&lt;span style=&quot; vertical-align:super;&quot;&gt;2&lt;/span&gt;&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</source>
        <translation>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;kg/cm&lt;span style=&quot; vertical-align:super;&quot;&gt;2&lt;/span&gt;&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</translation>
    </message>
    <message>
        <location filename="../form/mainwindow.ui" line="125"/>
        <location filename="../form/mainwindow.ui" line="6853"/>
        <source>MR</source>
        <translation>MR</translation>
    </message>
    <message>
        <location filename="../form/mainwindow.ui" line="198"/>
        <location filename="../form/mainwindow.ui" line="5120"/>
        <location filename="../form/mainwindow.ui" line="6623"/>
        <source>W</source>
        <translation>W</translation>
    </message>
    <message>
        <location filename="../form/mainwindow.ui" line="206"/>
        <location filename="../form/mainwindow.ui" line="257"/>
        <location filename="../form/mainwindow.ui" line="393"/>
        <location filename="../form/mainwindow.ui" line="5350"/>
        <source>-</source>
        <translation>-</translation>
    </message>
    <message>
        <location filename="../form/mainwindow.ui" line="249"/>
        <location filename="../form/mainwindow.ui" line="1998"/>
        <location filename="../form/mainwindow.ui" line="5129"/>
        <location filename="../form/mainwindow.ui" line="5263"/>
        <location filename="../form/mainwindow.ui" line="6609"/>
        <location filename="../form/mainwindow.ui" line="7278"/>
        <source>X</source>
        <translation>X</translation>
    </message>
    <message>
        <location filename="../form/mainwindow.ui" line="298"/>
        <location filename="../form/mainwindow.ui" line="2824"/>
        <source>MENU</source>
        <translation>MENU</translation>
    </message>
    <message>
        <location filename="../form/mainwindow.ui" line="306"/>
        <source>PROCESS INFO</source>
        <translation>PROCESS INFO</translation>
    </message>
    <message>
        <location filename="../form/mainwindow.ui" line="314"/>
        <location filename="../form/mainwindow.ui" line="2714"/>
        <source>HOME</source>
        <translation>HOME</translation>
    </message>
    <message>
        <location filename="../form/mainwindow.ui" line="329"/>
        <source>MAINTENANCE</source>
        <translation>MAINTENANCE</translation>
    </message>
    <message>
        <location filename="../form/mainwindow.ui" line="350"/>
        <source>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;kV&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</source>
        <translation>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;kV&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</translation>
    </message>
    <message>
        <location filename="../form/mainwindow.ui" line="356"/>
        <source>UPRIM</source>
        <translation>UPRIM</translation>
    </message>
    <message>
        <location filename="../form/mainwindow.ui" line="373"/>
        <source>VBAT</source>
        <translation>VBAT</translation>
    </message>
    <message>
        <location filename="../form/mainwindow.ui" line="399"/>
        <source>TE/BE(kN)</source>
        <translation>TE/BE(kN)</translation>
    </message>
    <message>
        <location filename="../form/mainwindow.ui" line="420"/>
        <source>SLG1</source>
        <translation>SLG1</translation>
    </message>
    <message>
        <location filename="../form/mainwindow.ui" line="427"/>
        <location filename="../form/mainwindow.ui" line="7413"/>
        <source>SLG2</source>
        <translation>SLG2</translation>
    </message>
    <message>
        <location filename="../form/mainwindow.ui" line="493"/>
        <location filename="../form/mainwindow.ui" line="648"/>
        <location filename="../form/mainwindow.ui" line="2026"/>
        <location filename="../form/mainwindow.ui" line="6169"/>
        <source>&lt;&lt;</source>
        <translation>&lt;&lt;</translation>
    </message>
    <message>
        <location filename="../form/mainwindow.ui" line="562"/>
        <source>Details</source>
        <translation>Details</translation>
    </message>
    <message>
        <location filename="../form/mainwindow.ui" line="571"/>
        <source>Back</source>
        <translation>Back</translation>
    </message>
    <message>
        <location filename="../form/mainwindow.ui" line="579"/>
        <source>DIAGNOSIS RECORDS</source>
        <translation>DIAGNOSIS RECORDS</translation>
    </message>
    <message>
        <location filename="../form/mainwindow.ui" line="656"/>
        <source>Signal Name</source>
        <translation>Signal Name</translation>
    </message>
    <message>
        <location filename="../form/mainwindow.ui" line="674"/>
        <source>Symptoms</source>
        <translation>Symptoms</translation>
    </message>
    <message>
        <location filename="../form/mainwindow.ui" line="683"/>
        <source>Cause</source>
        <translation>Cause</translation>
    </message>
    <message>
        <location filename="../form/mainwindow.ui" line="692"/>
        <source>Advice</source>
        <translation>Advice</translation>
    </message>
    <message>
        <location filename="../form/mainwindow.ui" line="707"/>
        <source>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p align=&quot;justify&quot;&gt;Signal Name&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</source>
        <translation>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p align=&quot;justify&quot;&gt;Signal Name&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</translation>
    </message>
    <message>
        <location filename="../form/mainwindow.ui" line="716"/>
        <source>DIAGNOSIS DETAILS</source>
        <translation>DIAGNOSIS DETAILS</translation>
    </message>
    <message>
        <location filename="../form/mainwindow.ui" line="731"/>
        <source>Node Information</source>
        <translation>Node Information</translation>
    </message>
    <message>
        <location filename="../form/mainwindow.ui" line="740"/>
        <source>Simulation Mode</source>
        <translation>Simulation Mode</translation>
    </message>
    <message>
        <location filename="../form/mainwindow.ui" line="749"/>
        <source>Motor Temperatures</source>
        <translation>Motor Temperatures</translation>
    </message>
    <message>
        <location filename="../form/mainwindow.ui" line="758"/>
        <source>Software Version</source>
        <translation>Software Version</translation>
    </message>
    <message>
        <location filename="../form/mainwindow.ui" line="767"/>
        <source>Inching Mode</source>
        <translation>Inching Mode</translation>
    </message>
    <message>
        <location filename="../form/mainwindow.ui" line="776"/>
        <location filename="../form/mainwindow.ui" line="794"/>
        <location filename="../form/mainwindow.ui" line="863"/>
        <source>Set Date/Time</source>
        <translation>Set Date/Time</translation>
    </message>
    <message>
        <location filename="../form/mainwindow.ui" line="785"/>
        <source>Energy Consumption</source>
        <translation>Energy Consumption</translation>
    </message>
    <message>
        <location filename="../form/mainwindow.ui" line="872"/>
        <source>Get Date/Time</source>
        <translation>Get Date/Time</translation>
    </message>
    <message>
        <location filename="../form/mainwindow.ui" line="1037"/>
        <location filename="../form/mainwindow.ui" line="1045"/>
        <source>--</source>
        <translation>--</translation>
    </message>
    <message>
        <location filename="../form/mainwindow.ui" line="1053"/>
        <location filename="../form/mainwindow.ui" line="1061"/>
        <source>:</source>
        <translation>:</translation>
    </message>
    <message>
        <location filename="../form/mainwindow.ui" line="1077"/>
        <source>System</source>
        <translation>System</translation>
    </message>
    <message>
        <location filename="../form/mainwindow.ui" line="1086"/>
        <source>Close</source>
        <translation>Close</translation>
    </message>
    <message>
        <location filename="../form/mainwindow.ui" line="1095"/>
        <source>MVB Variables</source>
        <translation>MVB Variables</translation>
    </message>
    <message>
        <location filename="../form/mainwindow.ui" line="1104"/>
        <source>MVB Telegram</source>
        <translation>MVB Telegram</translation>
    </message>
    <message>
        <location filename="../form/mainwindow.ui" line="1113"/>
        <source>Loco</source>
        <translation>Loco</translation>
    </message>
    <message>
        <location filename="../form/mainwindow.ui" line="1122"/>
        <source>DDU Display</source>
        <translation>DDU Display</translation>
    </message>
    <message>
        <location filename="../form/mainwindow.ui" line="1131"/>
        <source>MVB Freshness</source>
        <translation>MVB Freshness</translation>
    </message>
    <message>
        <location filename="../form/mainwindow.ui" line="1140"/>
        <source>DDU Configure</source>
        <translation>DDU Configure</translation>
    </message>
    <message>
        <location filename="../form/mainwindow.ui" line="1369"/>
        <source>Reset
Max</source>
        <translation>Reset
Max</translation>
    </message>
    <message>
        <source>MVB PROCESS VARIABLES</source>
        <translation>MVB PROCESS VARIABLES</translation>
    </message>
    <message>
        <source>Sel</source>
        <translation>Sel</translation>
    </message>
    <message>
        <source>Telegram</source>
        <translation>Telegram</translation>
    </message>
    <message>
        <source>Type</source>
        <translation>Type</translation>
    </message>
    <message>
        <source>FILTER TELEGRAM</source>
        <translation>FILTER TELEGRAM</translation>
    </message>
    <message>
        <source>Selection</source>
        <translation>Selection</translation>
    </message>
    <message>
        <location filename="../form/mainwindow.ui" line="1378"/>
        <source>MVB FRESHNESS</source>
        <translation>MVB FRESHNESS</translation>
    </message>
    <message>
        <location filename="../form/mainwindow.ui" line="1407"/>
        <source>Load File</source>
        <translation>Load File</translation>
    </message>
    <message>
        <location filename="../form/mainwindow.ui" line="1416"/>
        <location filename="../form/mainwindow.ui" line="7041"/>
        <source>Clear
Selection</source>
        <translation>Clear
Selection</translation>
    </message>
    <message>
        <location filename="../form/mainwindow.ui" line="1426"/>
        <source>Save File</source>
        <translation>Save File</translation>
    </message>
    <message>
        <location filename="../form/mainwindow.ui" line="1435"/>
        <source>Display</source>
        <translation>Display</translation>
    </message>
    <message>
        <location filename="../form/mainwindow.ui" line="1449"/>
        <source>Selected:</source>
        <translation>Selected:</translation>
    </message>
    <message>
        <location filename="../form/mainwindow.ui" line="1469"/>
        <location filename="../form/mainwindow.ui" line="5174"/>
        <location filename="../form/mainwindow.ui" line="7194"/>
        <source>1</source>
        <translation>1</translation>
    </message>
    <message>
        <location filename="../form/mainwindow.ui" line="1478"/>
        <location filename="../form/mainwindow.ui" line="5183"/>
        <location filename="../form/mainwindow.ui" line="7239"/>
        <source>2</source>
        <translation>2</translation>
    </message>
    <message>
        <location filename="../form/mainwindow.ui" line="1487"/>
        <location filename="../form/mainwindow.ui" line="5201"/>
        <location filename="../form/mainwindow.ui" line="7199"/>
        <source>4</source>
        <translation>4</translation>
    </message>
    <message>
        <location filename="../form/mainwindow.ui" line="1496"/>
        <location filename="../form/mainwindow.ui" line="5192"/>
        <location filename="../form/mainwindow.ui" line="7244"/>
        <source>3</source>
        <translation>3</translation>
    </message>
    <message>
        <location filename="../form/mainwindow.ui" line="1505"/>
        <location filename="../form/mainwindow.ui" line="5210"/>
        <location filename="../form/mainwindow.ui" line="7204"/>
        <source>5</source>
        <translation>5</translation>
    </message>
    <message>
        <location filename="../form/mainwindow.ui" line="1514"/>
        <location filename="../form/mainwindow.ui" line="5219"/>
        <location filename="../form/mainwindow.ui" line="7209"/>
        <source>6</source>
        <translation>6</translation>
    </message>
    <message>
        <location filename="../form/mainwindow.ui" line="1523"/>
        <location filename="../form/mainwindow.ui" line="1555"/>
        <location filename="../form/mainwindow.ui" line="4007"/>
        <location filename="../form/mainwindow.ui" line="4241"/>
        <location filename="../form/mainwindow.ui" line="4444"/>
        <location filename="../form/mainwindow.ui" line="4584"/>
        <location filename="../form/mainwindow.ui" line="4799"/>
        <location filename="../form/mainwindow.ui" line="7060"/>
        <source>Cancel</source>
        <translation>Cancel</translation>
    </message>
    <message>
        <location filename="../form/mainwindow.ui" line="1546"/>
        <location filename="../form/mainwindow.ui" line="7051"/>
        <source>Ok</source>
        <translation>Ok</translation>
    </message>
    <message>
        <location filename="../form/mainwindow.ui" line="1564"/>
        <source>FILTER PROCESSOR</source>
        <translation>FILTER PROCESSOR</translation>
    </message>
    <message>
        <location filename="../form/mainwindow.ui" line="1903"/>
        <source>Filter</source>
        <translation>Filter</translation>
    </message>
    <message>
        <location filename="../form/mainwindow.ui" line="1961"/>
        <source>Telegram Filter</source>
        <translation>Telegram Filter</translation>
    </message>
    <message>
        <location filename="../form/mainwindow.ui" line="1971"/>
        <source>Processor Filter</source>
        <translation>Processor Filter</translation>
    </message>
    <message>
        <location filename="../form/mainwindow.ui" line="1980"/>
        <source>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p align=&quot;center&quot;&gt;Filter&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</source>
        <translation>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p align=&quot;center&quot;&gt;Filter&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</translation>
    </message>
    <message>
        <location filename="../form/mainwindow.ui" line="1990"/>
        <source>Signal Search</source>
        <translation>Signal Search</translation>
    </message>
    <message>
        <location filename="../form/mainwindow.ui" line="2017"/>
        <source>MVB SELECTED PROCESS VARIABLES</source>
        <translation>MVB SELECTED PROCESS VARIABLES</translation>
    </message>
    <message>
        <location filename="../form/mainwindow.ui" line="2096"/>
        <location filename="../form/mainwindow.ui" line="2104"/>
        <location filename="../form/mainwindow.ui" line="2112"/>
        <location filename="../form/mainwindow.ui" line="2120"/>
        <location filename="../form/mainwindow.ui" line="2128"/>
        <location filename="../form/mainwindow.ui" line="2136"/>
        <location filename="../form/mainwindow.ui" line="2144"/>
        <location filename="../form/mainwindow.ui" line="2152"/>
        <location filename="../form/mainwindow.ui" line="2254"/>
        <location filename="../form/mainwindow.ui" line="2271"/>
        <location filename="../form/mainwindow.ui" line="2275"/>
        <location filename="../form/mainwindow.ui" line="2633"/>
        <location filename="../form/mainwindow.ui" line="5297"/>
        <location filename="../form/mainwindow.ui" line="6047"/>
        <location filename="../form/mainwindow.ui" line="6160"/>
        <location filename="../form/mainwindow.ui" line="7131"/>
        <source>TextLabel</source>
        <translation>TextLabel</translation>
    </message>
    <message>
        <location filename="../form/mainwindow.ui" line="2165"/>
        <source>Binary</source>
        <translation>Binary</translation>
    </message>
    <message>
        <location filename="../form/mainwindow.ui" line="2173"/>
        <source>Word</source>
        <translation>Word</translation>
    </message>
    <message>
        <location filename="../form/mainwindow.ui" line="2181"/>
        <source>Byte</source>
        <translation>Byte</translation>
    </message>
    <message>
        <location filename="../form/mainwindow.ui" line="2189"/>
        <source>MVB TELEGRAM</source>
        <translation>MVB TELEGRAM</translation>
    </message>
    <message>
        <location filename="../form/mainwindow.ui" line="2258"/>
        <source>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p align=&quot;center&quot;&gt;&lt;span style=&quot; font-size:18pt; color:#ffffff;&quot;&gt;DDU&lt;/span&gt;&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</source>
        <translation>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p align=&quot;center&quot;&gt;&lt;span style=&quot; font-size:18pt; color:#ffffff;&quot;&gt;DDU&lt;/span&gt;&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</translation>
    </message>
    <message>
        <location filename="../form/mainwindow.ui" line="2263"/>
        <location filename="../form/mainwindow.ui" line="2526"/>
        <location filename="../form/mainwindow.ui" line="2550"/>
        <location filename="../form/mainwindow.ui" line="2557"/>
        <location filename="../form/mainwindow.ui" line="2564"/>
        <location filename="../form/mainwindow.ui" line="2571"/>
        <location filename="../form/mainwindow.ui" line="2578"/>
        <location filename="../form/mainwindow.ui" line="2585"/>
        <location filename="../form/mainwindow.ui" line="2645"/>
        <location filename="../form/mainwindow.ui" line="2652"/>
        <location filename="../form/mainwindow.ui" line="2659"/>
        <location filename="../form/mainwindow.ui" line="2666"/>
        <location filename="../form/mainwindow.ui" line="2721"/>
        <location filename="../form/mainwindow.ui" line="2728"/>
        <location filename="../form/mainwindow.ui" line="2735"/>
        <location filename="../form/mainwindow.ui" line="2742"/>
        <location filename="../form/mainwindow.ui" line="4881"/>
        <location filename="../form/mainwindow.ui" line="5586"/>
        <location filename="../form/mainwindow.ui" line="5593"/>
        <location filename="../form/mainwindow.ui" line="6147"/>
        <source>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;&lt;br/&gt;&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</source>
        <translation>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;&lt;br/&gt;&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</translation>
    </message>
    <message>
        <location filename="../form/mainwindow.ui" line="2267"/>
        <source>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;Demo/Simulation mode&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</source>
        <translation>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;Demo/Simulation mode&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</translation>
    </message>
    <message>
        <location filename="../form/mainwindow.ui" line="2284"/>
        <source>Restart</source>
        <translation>Restart</translation>
    </message>
    <message>
        <location filename="../form/mainwindow.ui" line="2293"/>
        <source>Exit Application</source>
        <translation>Exit Application</translation>
    </message>
    <message>
        <location filename="../form/mainwindow.ui" line="2302"/>
        <source>On</source>
        <translation>On</translation>
    </message>
    <message>
        <location filename="../form/mainwindow.ui" line="2311"/>
        <source>Off</source>
        <translation>Off</translation>
    </message>
    <message>
        <location filename="../form/mainwindow.ui" line="2337"/>
        <source>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p align=&quot;center&quot;&gt;DDU DISPLAY&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</source>
        <translation>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p align=&quot;center&quot;&gt;DDU DISPLAY&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</translation>
    </message>
    <message>
        <location filename="../form/mainwindow.ui" line="2383"/>
        <location filename="../form/mainwindow.ui" line="6178"/>
        <source>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p align=&quot;center&quot;&gt;&lt;br/&gt;&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</source>
        <translation>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p align=&quot;center&quot;&gt;&lt;br/&gt;&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</translation>
    </message>
    <message>
        <location filename="../form/mainwindow.ui" line="2391"/>
        <source>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p align=&quot;center&quot;&gt;&lt;span style=&quot; font-size:22pt;&quot;&gt;File Not Found&lt;/span&gt;&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</source>
        <translation>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p align=&quot;center&quot;&gt;&lt;span style=&quot; font-size:22pt;&quot;&gt;File Not Found&lt;/span&gt;&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</translation>
    </message>
    <message>
        <location filename="../form/mainwindow.ui" line="2543"/>
        <source>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;V&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</source>
        <translation>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;V&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</translation>
    </message>
    <message>
        <location filename="../form/mainwindow.ui" line="2693"/>
        <source>ENTER</source>
        <translation>ENTER</translation>
    </message>
    <message>
        <location filename="../form/mainwindow.ui" line="2702"/>
        <source>CLR</source>
        <translation>CLR</translation>
    </message>
    <message>
        <location filename="../form/mainwindow.ui" line="2749"/>
        <location filename="../form/mainwindow.ui" line="7426"/>
        <location filename="../form/mainwindow.ui" line="7432"/>
        <location filename="../form/mainwindow.ui" line="7438"/>
        <location filename="../form/mainwindow.ui" line="7444"/>
        <location filename="../form/mainwindow.ui" line="7450"/>
        <location filename="../form/mainwindow.ui" line="7456"/>
        <location filename="../form/mainwindow.ui" line="7462"/>
        <location filename="../form/mainwindow.ui" line="7468"/>
        <location filename="../form/mainwindow.ui" line="7474"/>
        <location filename="../form/mainwindow.ui" line="7480"/>
        <source>O/C PRIMARY</source>
        <translation>O/C PRIMARY</translation>
    </message>
    <message>
        <location filename="../form/mainwindow.ui" line="2755"/>
        <source>E/F POWER</source>
        <translation>E/F POWER</translation>
    </message>
    <message>
        <location filename="../form/mainwindow.ui" line="2761"/>
        <source>E/F AUXILIARY</source>
        <translation>E/F AUXILIARY</translation>
    </message>
    <message>
        <location filename="../form/mainwindow.ui" line="2767"/>
        <source>E/F CONTROL</source>
        <translation>E/F CONTROL</translation>
    </message>
    <message>
        <location filename="../form/mainwindow.ui" line="2773"/>
        <location filename="../form/mainwindow.ui" line="6301"/>
        <source>POWER</source>
        <translation>POWER</translation>
    </message>
    <message>
        <location filename="../form/mainwindow.ui" line="2779"/>
        <source>FREQ</source>
        <translation>FREQ</translation>
    </message>
    <message>
        <location filename="../form/mainwindow.ui" line="2807"/>
        <source>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;kW&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</source>
        <translation>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;kW&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</translation>
    </message>
    <message>
        <location filename="../form/mainwindow.ui" line="2813"/>
        <source>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;Hz&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</source>
        <translation>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;Hz&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</translation>
    </message>
    <message>
        <location filename="../form/mainwindow.ui" line="2847"/>
        <location filename="../form/mainwindow.ui" line="7294"/>
        <source>DIAGNOSIS</source>
        <translation>DIAGNOSIS</translation>
    </message>
    <message>
        <location filename="../form/mainwindow.ui" line="2855"/>
        <source>FUTURE</source>
        <translation>FUTURE</translation>
    </message>
    <message>
        <location filename="../form/mainwindow.ui" line="2863"/>
        <source>LANGUAGE</source>
        <translation>LANGUAGE</translation>
    </message>
    <message>
        <location filename="../form/mainwindow.ui" line="2871"/>
        <source>DRIVER DETAILS</source>
        <translation>DRIVER DETAILS</translation>
    </message>
    <message>
        <location filename="../form/mainwindow.ui" line="2887"/>
        <source>SUB-SYS STATUS</source>
        <translation>SUB-SYS STATUS</translation>
    </message>
    <message>
        <location filename="../form/mainwindow.ui" line="2895"/>
        <source>TEMPERATURES</source>
        <translation>TEMPERATURES</translation>
    </message>
    <message>
        <location filename="../form/mainwindow.ui" line="2905"/>
        <source>AUX CONV</source>
        <translation>AUX CONV</translation>
    </message>
    <message>
        <location filename="../form/mainwindow.ui" line="2913"/>
        <source>ENERGY MONITORING</source>
        <translation>ENERGY MONITORING</translation>
    </message>
    <message>
        <location filename="../form/mainwindow.ui" line="2921"/>
        <source>TRACTION CONV</source>
        <translation>TRACTION CONV</translation>
    </message>
    <message>
        <location filename="../form/mainwindow.ui" line="2929"/>
        <source>HV CIRCUIT</source>
        <translation>HV CIRCUIT</translation>
    </message>
    <message>
        <location filename="../form/mainwindow.ui" line="2937"/>
        <source>TRACTION MOTOR</source>
        <translation>TRACTION MOTOR</translation>
    </message>
    <message>
        <location filename="../form/mainwindow.ui" line="2945"/>
        <source>PRESSURES</source>
        <translation>PRESSURES</translation>
    </message>
    <message>
        <location filename="../form/mainwindow.ui" line="2953"/>
        <source>AUX SYSTEM</source>
        <translation>AUX SYSTEM</translation>
    </message>
    <message>
        <location filename="../form/mainwindow.ui" line="2961"/>
        <source>BRAKING SYSTEM</source>
        <translation>BRAKING SYSTEM</translation>
    </message>
    <message>
        <location filename="../form/mainwindow.ui" line="2993"/>
        <source>HIGH VOLTAGE CIRCUIT</source>
        <translation>HIGH VOLTAGE CIRCUIT</translation>
    </message>
    <message>
        <location filename="../form/mainwindow.ui" line="3121"/>
        <source>hin</source>
        <translation>hin</translation>
    </message>
    <message>
        <location filename="../form/mainwindow.ui" line="3126"/>
        <source>eng</source>
        <translation>eng</translation>
    </message>
    <message>
        <location filename="../form/mainwindow.ui" line="3153"/>
        <source>Save</source>
        <translation>Save</translation>
    </message>
    <message>
        <location filename="../form/mainwindow.ui" line="3201"/>
        <location filename="../form/mainwindow.ui" line="3226"/>
        <location filename="../form/mainwindow.ui" line="3251"/>
        <location filename="../form/mainwindow.ui" line="3276"/>
        <location filename="../form/mainwindow.ui" line="3301"/>
        <location filename="../form/mainwindow.ui" line="3326"/>
        <location filename="../form/mainwindow.ui" line="3351"/>
        <location filename="../form/mainwindow.ui" line="3376"/>
        <location filename="../form/mainwindow.ui" line="3401"/>
        <location filename="../form/mainwindow.ui" line="3426"/>
        <location filename="../form/mainwindow.ui" line="3451"/>
        <location filename="../form/mainwindow.ui" line="3476"/>
        <location filename="../form/mainwindow.ui" line="3501"/>
        <location filename="../form/mainwindow.ui" line="3526"/>
        <location filename="../form/mainwindow.ui" line="3551"/>
        <location filename="../form/mainwindow.ui" line="3576"/>
        <location filename="../form/mainwindow.ui" line="3602"/>
        <location filename="../form/mainwindow.ui" line="3628"/>
        <location filename="../form/mainwindow.ui" line="3653"/>
        <location filename="../form/mainwindow.ui" line="3678"/>
        <location filename="../form/mainwindow.ui" line="3703"/>
        <source>RadioButton</source>
        <translation>RadioButton</translation>
    </message>
    <message>
        <location filename="../form/mainwindow.ui" line="3712"/>
        <location filename="../form/mainwindow.ui" line="7234"/>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <location filename="../form/mainwindow.ui" line="3744"/>
        <source>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p align=&quot;center&quot;&gt;Date/Time&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</source>
        <translation>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p align=&quot;center&quot;&gt;Date/Time&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</translation>
    </message>
    <message>
        <location filename="../form/mainwindow.ui" line="3748"/>
        <source>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p align=&quot;center&quot;&gt;Error&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</source>
        <translation>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p align=&quot;center&quot;&gt;Error&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</translation>
    </message>
    <message>
        <location filename="../form/mainwindow.ui" line="3752"/>
        <source>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p align=&quot;center&quot;&gt;Message&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</source>
        <translation>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p align=&quot;center&quot;&gt;Message&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</translation>
    </message>
    <message>
        <location filename="../form/mainwindow.ui" line="3756"/>
        <source>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p align=&quot;center&quot;&gt;Exception&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</source>
        <translation>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p align=&quot;center&quot;&gt;Exception&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</translation>
    </message>
    <message>
        <location filename="../form/mainwindow.ui" line="3760"/>
        <location filename="../form/mainwindow.ui" line="4744"/>
        <source>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;Stacktrace&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</source>
        <translation>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;Stacktrace&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</translation>
    </message>
    <message>
        <location filename="../form/mainwindow.ui" line="3764"/>
        <location filename="../form/mainwindow.ui" line="4728"/>
        <source>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p align=&quot;center&quot;&gt;DDU Configure&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</source>
        <translation>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p align=&quot;center&quot;&gt;DDU Configure&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</translation>
    </message>
    <message>
        <location filename="../form/mainwindow.ui" line="3790"/>
        <source>VCU</source>
        <translation>VCU</translation>
    </message>
    <message>
        <location filename="../form/mainwindow.ui" line="3795"/>
        <source>SR</source>
        <translation>SR</translation>
    </message>
    <message>
        <location filename="../form/mainwindow.ui" line="3800"/>
        <location filename="../form/mainwindow.ui" line="4724"/>
        <location filename="../form/mainwindow.ui" line="4749"/>
        <source>BUR</source>
        <translation>BUR</translation>
    </message>
    <message>
        <location filename="../form/mainwindow.ui" line="3828"/>
        <location filename="../form/mainwindow.ui" line="4062"/>
        <location filename="../form/mainwindow.ui" line="4299"/>
        <source>Company10</source>
        <translation>Company10</translation>
    </message>
    <message>
        <location filename="../form/mainwindow.ui" line="3845"/>
        <location filename="../form/mainwindow.ui" line="4079"/>
        <location filename="../form/mainwindow.ui" line="4316"/>
        <source>CG</source>
        <translation>CG</translation>
    </message>
    <message>
        <location filename="../form/mainwindow.ui" line="3862"/>
        <location filename="../form/mainwindow.ui" line="4096"/>
        <location filename="../form/mainwindow.ui" line="4333"/>
        <source>Default</source>
        <translation>Default</translation>
    </message>
    <message>
        <location filename="../form/mainwindow.ui" line="3879"/>
        <location filename="../form/mainwindow.ui" line="4113"/>
        <location filename="../form/mainwindow.ui" line="4350"/>
        <source>BHEL</source>
        <translation>BHEL</translation>
    </message>
    <message>
        <location filename="../form/mainwindow.ui" line="3896"/>
        <location filename="../form/mainwindow.ui" line="4130"/>
        <location filename="../form/mainwindow.ui" line="4367"/>
        <source>MOX</source>
        <translation>MOX</translation>
    </message>
    <message>
        <location filename="../form/mainwindow.ui" line="3913"/>
        <location filename="../form/mainwindow.ui" line="4147"/>
        <location filename="../form/mainwindow.ui" line="4384"/>
        <source>ZEL</source>
        <translation>ZEL</translation>
    </message>
    <message>
        <location filename="../form/mainwindow.ui" line="3930"/>
        <location filename="../form/mainwindow.ui" line="4164"/>
        <location filename="../form/mainwindow.ui" line="4479"/>
        <source>BT</source>
        <translation>BT</translation>
    </message>
    <message>
        <location filename="../form/mainwindow.ui" line="3947"/>
        <source>C-DAC</source>
        <translation>C-DAC</translation>
    </message>
    <message>
        <location filename="../form/mainwindow.ui" line="3964"/>
        <location filename="../form/mainwindow.ui" line="4198"/>
        <location filename="../form/mainwindow.ui" line="4401"/>
        <source>Company9</source>
        <translation>Company9</translation>
    </message>
    <message>
        <location filename="../form/mainwindow.ui" line="3981"/>
        <location filename="../form/mainwindow.ui" line="4215"/>
        <location filename="../form/mainwindow.ui" line="4418"/>
        <source>Company7</source>
        <translation>Company7</translation>
    </message>
    <message>
        <location filename="../form/mainwindow.ui" line="3998"/>
        <location filename="../form/mainwindow.ui" line="4232"/>
        <location filename="../form/mainwindow.ui" line="4435"/>
        <source>Company8</source>
        <translation>Company8</translation>
    </message>
    <message>
        <location filename="../form/mainwindow.ui" line="4016"/>
        <source>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;VCU Manufacture&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</source>
        <translation>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;VCU Manufacture&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</translation>
    </message>
    <message>
        <location filename="../form/mainwindow.ui" line="4025"/>
        <location filename="../form/mainwindow.ui" line="4259"/>
        <location filename="../form/mainwindow.ui" line="4462"/>
        <location filename="../form/mainwindow.ui" line="4602"/>
        <location filename="../form/mainwindow.ui" line="5255"/>
        <source>Submit</source>
        <translation>Submit</translation>
    </message>
    <message>
        <location filename="../form/mainwindow.ui" line="4181"/>
        <location filename="../form/mainwindow.ui" line="4496"/>
        <source>Company6</source>
        <translation>Company6</translation>
    </message>
    <message>
        <location filename="../form/mainwindow.ui" line="4250"/>
        <source>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;SR Manufacture&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</source>
        <translation>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;SR Manufacture&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</translation>
    </message>
    <message>
        <location filename="../form/mainwindow.ui" line="4276"/>
        <location filename="../form/mainwindow.ui" line="4513"/>
        <source>PR</source>
        <translation>PR</translation>
    </message>
    <message>
        <location filename="../form/mainwindow.ui" line="4453"/>
        <source>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;BUR Manufacture&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</source>
        <translation>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;BUR Manufacture&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</translation>
    </message>
    <message>
        <location filename="../form/mainwindow.ui" line="4519"/>
        <source>CAB</source>
        <translation>CAB</translation>
    </message>
    <message>
        <location filename="../form/mainwindow.ui" line="4541"/>
        <source>Cab1</source>
        <translation>Cab1</translation>
    </message>
    <message>
        <location filename="../form/mainwindow.ui" line="4558"/>
        <source>Cab2</source>
        <translation>Cab2</translation>
    </message>
    <message>
        <location filename="../form/mainwindow.ui" line="4575"/>
        <source>No Cab</source>
        <translation>No Cab</translation>
    </message>
    <message>
        <location filename="../form/mainwindow.ui" line="4593"/>
        <source>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;Cab Selection&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</source>
        <translation>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;Cab Selection&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</translation>
    </message>
    <message>
        <location filename="../form/mainwindow.ui" line="4611"/>
        <source>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;DDU Screen&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</source>
        <translation>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;DDU Screen&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</translation>
    </message>
    <message>
        <location filename="../form/mainwindow.ui" line="4628"/>
        <source>RMS With Pixy</source>
        <translation>RMS With Pixy</translation>
    </message>
    <message>
        <location filename="../form/mainwindow.ui" line="4645"/>
        <source>DDU</source>
        <translation>DDU</translation>
    </message>
    <message>
        <location filename="../form/mainwindow.ui" line="4662"/>
        <source>RMS Without Pixy</source>
        <translation>RMS Without Pixy</translation>
    </message>
    <message>
        <location filename="../form/mainwindow.ui" line="4671"/>
        <source>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;MVB Selection&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</source>
        <translation>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;MVB Selection&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</translation>
    </message>
    <message>
        <location filename="../form/mainwindow.ui" line="4688"/>
        <source>EMD</source>
        <translation>EMD</translation>
    </message>
    <message>
        <location filename="../form/mainwindow.ui" line="4705"/>
        <source>ESD</source>
        <translation>ESD</translation>
    </message>
    <message>
        <location filename="../form/mainwindow.ui" line="4763"/>
        <location filename="../form/mainwindow.ui" line="4808"/>
        <source>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;SOFTWARE UPDATE&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</source>
        <translation>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;SOFTWARE UPDATE&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</translation>
    </message>
    <message>
        <location filename="../form/mainwindow.ui" line="4772"/>
        <source>File Transfer</source>
        <translation>File Transfer</translation>
    </message>
    <message>
        <location filename="../form/mainwindow.ui" line="4781"/>
        <source>Pendrive</source>
        <translation>Pendrive</translation>
    </message>
    <message>
        <location filename="../form/mainwindow.ui" line="4790"/>
        <source>Software Update</source>
        <translation>Software Update</translation>
    </message>
    <message>
        <location filename="../form/mainwindow.ui" line="4817"/>
        <source>SD Card Check</source>
        <translation>SD Card Check</translation>
    </message>
    <message>
        <location filename="../form/mainwindow.ui" line="4857"/>
        <source>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;A&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</source>
        <translation>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;A&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</translation>
    </message>
    <message>
        <location filename="../form/mainwindow.ui" line="4874"/>
        <source>IPRIM</source>
        <translation>IPRIM</translation>
    </message>
    <message>
        <location filename="../form/mainwindow.ui" line="4888"/>
        <location filename="../form/mainwindow.ui" line="6485"/>
        <source>PANTO</source>
        <translation>PANTO</translation>
    </message>
    <message>
        <location filename="../form/mainwindow.ui" line="4894"/>
        <location filename="../form/mainwindow.ui" line="6501"/>
        <source>VCB</source>
        <translation>VCB</translation>
    </message>
    <message>
        <location filename="../form/mainwindow.ui" line="4901"/>
        <location filename="../form/mainwindow.ui" line="6947"/>
        <source>LOCO</source>
        <translation>LOCO</translation>
    </message>
    <message>
        <location filename="../form/mainwindow.ui" line="4908"/>
        <location filename="../form/mainwindow.ui" line="6954"/>
        <source>AUTO</source>
        <translation>AUTO</translation>
    </message>
    <message>
        <location filename="../form/mainwindow.ui" line="4922"/>
        <location filename="../form/mainwindow.ui" line="6708"/>
        <source>A</source>
        <translation>A</translation>
    </message>
    <message>
        <location filename="../form/mainwindow.ui" line="4931"/>
        <source>B</source>
        <translation>B</translation>
    </message>
    <message>
        <location filename="../form/mainwindow.ui" line="4940"/>
        <location filename="../form/mainwindow.ui" line="7229"/>
        <source>C</source>
        <translation>C</translation>
    </message>
    <message>
        <location filename="../form/mainwindow.ui" line="4949"/>
        <source>D</source>
        <translation>D</translation>
    </message>
    <message>
        <location filename="../form/mainwindow.ui" line="4958"/>
        <source>E</source>
        <translation>E</translation>
    </message>
    <message>
        <location filename="../form/mainwindow.ui" line="4967"/>
        <source>F</source>
        <translation>F</translation>
    </message>
    <message>
        <location filename="../form/mainwindow.ui" line="4976"/>
        <source>G</source>
        <translation>G</translation>
    </message>
    <message>
        <location filename="../form/mainwindow.ui" line="4985"/>
        <source>H</source>
        <translation>H</translation>
    </message>
    <message>
        <location filename="../form/mainwindow.ui" line="4994"/>
        <source>I</source>
        <translation>I</translation>
    </message>
    <message>
        <location filename="../form/mainwindow.ui" line="5003"/>
        <source>J</source>
        <translation>J</translation>
    </message>
    <message>
        <location filename="../form/mainwindow.ui" line="5012"/>
        <source>K</source>
        <translation>K</translation>
    </message>
    <message>
        <location filename="../form/mainwindow.ui" line="5021"/>
        <source>L</source>
        <translation>L</translation>
    </message>
    <message>
        <location filename="../form/mainwindow.ui" line="5030"/>
        <source>M</source>
        <translation>M</translation>
    </message>
    <message>
        <location filename="../form/mainwindow.ui" line="5039"/>
        <source>N</source>
        <translation>N</translation>
    </message>
    <message>
        <location filename="../form/mainwindow.ui" line="5048"/>
        <source>O</source>
        <translation>O</translation>
    </message>
    <message>
        <location filename="../form/mainwindow.ui" line="5057"/>
        <source>P</source>
        <translation>P</translation>
    </message>
    <message>
        <location filename="../form/mainwindow.ui" line="5066"/>
        <source>Q</source>
        <translation>Q</translation>
    </message>
    <message>
        <location filename="../form/mainwindow.ui" line="5075"/>
        <source>R</source>
        <translation>R</translation>
    </message>
    <message>
        <location filename="../form/mainwindow.ui" line="5084"/>
        <source>S</source>
        <translation>S</translation>
    </message>
    <message>
        <location filename="../form/mainwindow.ui" line="5093"/>
        <source>T</source>
        <translation>T</translation>
    </message>
    <message>
        <location filename="../form/mainwindow.ui" line="5102"/>
        <source>U</source>
        <translation>U</translation>
    </message>
    <message>
        <location filename="../form/mainwindow.ui" line="5111"/>
        <source>V</source>
        <translation>V</translation>
    </message>
    <message>
        <location filename="../form/mainwindow.ui" line="5138"/>
        <source>Y</source>
        <translation>Y</translation>
    </message>
    <message>
        <location filename="../form/mainwindow.ui" line="5147"/>
        <source>Z</source>
        <translation>Z</translation>
    </message>
    <message>
        <location filename="../form/mainwindow.ui" line="5156"/>
        <source>Clear</source>
        <translation>Clear</translation>
    </message>
    <message>
        <location filename="../form/mainwindow.ui" line="5165"/>
        <location filename="../form/mainwindow.ui" line="7249"/>
        <source>0</source>
        <translation>0</translation>
    </message>
    <message>
        <location filename="../form/mainwindow.ui" line="5228"/>
        <location filename="../form/mainwindow.ui" line="7214"/>
        <source>7</source>
        <translation>7</translation>
    </message>
    <message>
        <location filename="../form/mainwindow.ui" line="5237"/>
        <location filename="../form/mainwindow.ui" line="7219"/>
        <source>8</source>
        <translation>8</translation>
    </message>
    <message>
        <location filename="../form/mainwindow.ui" line="5246"/>
        <location filename="../form/mainwindow.ui" line="7224"/>
        <source>9</source>
        <translation>9</translation>
    </message>
    <message>
        <location filename="../form/mainwindow.ui" line="5272"/>
        <source>/</source>
        <translation>/</translation>
    </message>
    <message>
        <location filename="../form/mainwindow.ui" line="5281"/>
        <source>*</source>
        <translation>*</translation>
    </message>
    <message>
        <location filename="../form/mainwindow.ui" line="5290"/>
        <source>?</source>
        <translation>?</translation>
    </message>
    <message>
        <location filename="../form/mainwindow.ui" line="5306"/>
        <source>@</source>
        <translation>@</translation>
    </message>
    <message>
        <location filename="../form/mainwindow.ui" line="5315"/>
        <source>#</source>
        <translation>#</translation>
    </message>
    <message>
        <location filename="../form/mainwindow.ui" line="5324"/>
        <source>!</source>
        <translation>!</translation>
    </message>
    <message>
        <location filename="../form/mainwindow.ui" line="5333"/>
        <source>%</source>
        <translation>%</translation>
    </message>
    <message>
        <location filename="../form/mainwindow.ui" line="5357"/>
        <source>EMG</source>
        <translation>EMG</translation>
    </message>
    <message>
        <location filename="../form/mainwindow.ui" line="5374"/>
        <location filename="../form/mainwindow.ui" line="5520"/>
        <source>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;l2&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</source>
        <translation>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;l2&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</translation>
    </message>
    <message>
        <location filename="../form/mainwindow.ui" line="5382"/>
        <location filename="../form/mainwindow.ui" line="5397"/>
        <location filename="../form/mainwindow.ui" line="5405"/>
        <location filename="../form/mainwindow.ui" line="5427"/>
        <source>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p align=&quot;center&quot;&gt;0.0mA&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</source>
        <translation>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p align=&quot;center&quot;&gt;0.0mA&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</translation>
    </message>
    <message>
        <location filename="../form/mainwindow.ui" line="5389"/>
        <location filename="../form/mainwindow.ui" line="5535"/>
        <source>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;l1&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</source>
        <translation>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;l1&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</translation>
    </message>
    <message>
        <location filename="../form/mainwindow.ui" line="5412"/>
        <location filename="../form/mainwindow.ui" line="5558"/>
        <source>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;l3&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</source>
        <translation>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;l3&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</translation>
    </message>
    <message>
        <location filename="../form/mainwindow.ui" line="5419"/>
        <location filename="../form/mainwindow.ui" line="5565"/>
        <source>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;l4&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</source>
        <translation>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;l4&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</translation>
    </message>
    <message>
        <location filename="../form/mainwindow.ui" line="5440"/>
        <source>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;?&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</source>
        <translation>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;?&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</translation>
    </message>
    <message>
        <location filename="../form/mainwindow.ui" line="5447"/>
        <source>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;STS&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</source>
        <translation>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;STS&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</translation>
    </message>
    <message>
        <location filename="../form/mainwindow.ui" line="5454"/>
        <location filename="../form/mainwindow.ui" line="5600"/>
        <source>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;O1&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</source>
        <translation>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;O1&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</translation>
    </message>
    <message>
        <location filename="../form/mainwindow.ui" line="5461"/>
        <location filename="../form/mainwindow.ui" line="5607"/>
        <source>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;O2&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</source>
        <translation>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;O2&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</translation>
    </message>
    <message>
        <location filename="../form/mainwindow.ui" line="5468"/>
        <location filename="../form/mainwindow.ui" line="5614"/>
        <source>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;O3&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</source>
        <translation>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;O3&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</translation>
    </message>
    <message>
        <location filename="../form/mainwindow.ui" line="5475"/>
        <location filename="../form/mainwindow.ui" line="5621"/>
        <source>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;O4&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</source>
        <translation>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;O4&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</translation>
    </message>
    <message>
        <location filename="../form/mainwindow.ui" line="5483"/>
        <location filename="../form/mainwindow.ui" line="5491"/>
        <location filename="../form/mainwindow.ui" line="5499"/>
        <location filename="../form/mainwindow.ui" line="5507"/>
        <source>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p align=&quot;center&quot;&gt;0.0V&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</source>
        <translation>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p align=&quot;center&quot;&gt;0.0V&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</translation>
    </message>
    <message>
        <location filename="../form/mainwindow.ui" line="5528"/>
        <location filename="../form/mainwindow.ui" line="5543"/>
        <location filename="../form/mainwindow.ui" line="5551"/>
        <location filename="../form/mainwindow.ui" line="5573"/>
        <location filename="../form/mainwindow.ui" line="5629"/>
        <location filename="../form/mainwindow.ui" line="5637"/>
        <location filename="../form/mainwindow.ui" line="5645"/>
        <location filename="../form/mainwindow.ui" line="5653"/>
        <source>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p align=&quot;center&quot;&gt;????&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</source>
        <translation>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p align=&quot;center&quot;&gt;????&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</translation>
    </message>
    <message>
        <location filename="../form/mainwindow.ui" line="5666"/>
        <location filename="../form/mainwindow.ui" line="5710"/>
        <location filename="../form/mainwindow.ui" line="5908"/>
        <source>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;LifeSign&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</source>
        <translation>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;LifeSign&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</translation>
    </message>
    <message>
        <location filename="../form/mainwindow.ui" line="5689"/>
        <location filename="../form/mainwindow.ui" line="5733"/>
        <location filename="../form/mainwindow.ui" line="5937"/>
        <source>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;Active&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</source>
        <translation>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;Active&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</translation>
    </message>
    <message>
        <location filename="../form/mainwindow.ui" line="5749"/>
        <source>Source A</source>
        <translation>Source A</translation>
    </message>
    <message>
        <location filename="../form/mainwindow.ui" line="5756"/>
        <source>Source B</source>
        <translation>Source B</translation>
    </message>
    <message>
        <location filename="../form/mainwindow.ui" line="5768"/>
        <source>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;Output&lt;br/&gt;&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</source>
        <translation>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;Output&lt;br/&gt;&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</translation>
    </message>
    <message>
        <location filename="../form/mainwindow.ui" line="5775"/>
        <location filename="../form/mainwindow.ui" line="5795"/>
        <source>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;Signals&lt;br/&gt;&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</source>
        <translation>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;Signals&lt;br/&gt;&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</translation>
    </message>
    <message>
        <location filename="../form/mainwindow.ui" line="5788"/>
        <source>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;Input&lt;br/&gt;&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</source>
        <translation>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;Input&lt;br/&gt;&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</translation>
    </message>
    <message>
        <location filename="../form/mainwindow.ui" line="5980"/>
        <source>Search</source>
        <translation>Search</translation>
    </message>
    <message>
        <location filename="../form/mainwindow.ui" line="5989"/>
        <source>cancel </source>
        <translation>cancel </translation>
    </message>
    <message>
        <location filename="../form/mainwindow.ui" line="5998"/>
        <source>Rewrite</source>
        <translation>Rewrite</translation>
    </message>
    <message>
        <location filename="../form/mainwindow.ui" line="6007"/>
        <source>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;FILTER SIGNAL NAME&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</source>
        <translation>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;FILTER SIGNAL NAME&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</translation>
    </message>
    <message>
        <location filename="../form/mainwindow.ui" line="6031"/>
        <source>Driver Advice</source>
        <translation>Driver Advice</translation>
    </message>
    <message>
        <location filename="../form/mainwindow.ui" line="6070"/>
        <source>Enter</source>
        <translation>Enter</translation>
    </message>
    <message>
        <location filename="../form/mainwindow.ui" line="6139"/>
        <source>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p align=&quot;right&quot;&gt;&lt;br/&gt;&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</source>
        <translation>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p align=&quot;right&quot;&gt;&lt;br/&gt;&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</translation>
    </message>
    <message>
        <location filename="../form/mainwindow.ui" line="6154"/>
        <source>GroupBox</source>
        <translation>GroupBox</translation>
    </message>
    <message>
        <location filename="../form/mainwindow.ui" line="6272"/>
        <source>PRIMARY</source>
        <translation>PRIMARY</translation>
    </message>
    <message>
        <location filename="../form/mainwindow.ui" line="6279"/>
        <source>O/C</source>
        <translation>O/C</translation>
    </message>
    <message>
        <location filename="../form/mainwindow.ui" line="6294"/>
        <location filename="../form/mainwindow.ui" line="6323"/>
        <location filename="../form/mainwindow.ui" line="6338"/>
        <source>E/F</source>
        <translation>E/F</translation>
    </message>
    <message>
        <location filename="../form/mainwindow.ui" line="6316"/>
        <source>AUXILIARY</source>
        <translation>AUXILIARY</translation>
    </message>
    <message>
        <location filename="../form/mainwindow.ui" line="6345"/>
        <source>CONTROL</source>
        <translation>CONTROL</translation>
    </message>
    <message>
        <location filename="../form/mainwindow.ui" line="6360"/>
        <source>ALG2 :</source>
        <translation>ALG2 :</translation>
    </message>
    <message>
        <location filename="../form/mainwindow.ui" line="6367"/>
        <source>ALG1 :</source>
        <translation>ALG1 :</translation>
    </message>
    <message>
        <location filename="../form/mainwindow.ui" line="6374"/>
        <source>SLG2 :</source>
        <translation>SLG2 :</translation>
    </message>
    <message>
        <location filename="../form/mainwindow.ui" line="6381"/>
        <source>SLG1 :</source>
        <translation>SLG1 :</translation>
    </message>
    <message>
        <location filename="../form/mainwindow.ui" line="6388"/>
        <source>FLG1 :</source>
        <translation>FLG1 :</translation>
    </message>
    <message>
        <location filename="../form/mainwindow.ui" line="6395"/>
        <source>FLG2 :</source>
        <translation>FLG2 :</translation>
    </message>
    <message>
        <location filename="../form/mainwindow.ui" line="6515"/>
        <source>FREQ     Hz</source>
        <translation>FREQ     Hz</translation>
    </message>
    <message>
        <location filename="../form/mainwindow.ui" line="6529"/>
        <source>INPUT   kW</source>
        <translation>INPUT   kW</translation>
    </message>
    <message>
        <location filename="../form/mainwindow.ui" line="6602"/>
        <source>TE/BE</source>
        <translation>TE/BE</translation>
    </message>
    <message>
        <location filename="../form/mainwindow.ui" line="6630"/>
        <source>kN</source>
        <translation>kN</translation>
    </message>
    <message>
        <location filename="../form/mainwindow.ui" line="6658"/>
        <source>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;V&lt;span style=&quot; vertical-align:sub;&quot;&gt;CAT&lt;/span&gt;&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</source>
        <translation>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;V&lt;span style=&quot; vertical-align:sub;&quot;&gt;CAT&lt;/span&gt;&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</translation>
    </message>
    <message>
        <location filename="../form/mainwindow.ui" line="6665"/>
        <source>kV</source>
        <translation>kV</translation>
    </message>
    <message>
        <location filename="../form/mainwindow.ui" line="6694"/>
        <source>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;I&lt;span style=&quot; vertical-align:sub;&quot;&gt;PRI&lt;/span&gt;&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</source>
        <translation>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;I&lt;span style=&quot; vertical-align:sub;&quot;&gt;PRI&lt;/span&gt;&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</translation>
    </message>
    <message>
        <location filename="../form/mainwindow.ui" line="6772"/>
        <source>BATTERY</source>
        <translation>BATTERY</translation>
    </message>
    <message>
        <location filename="../form/mainwindow.ui" line="6786"/>
        <source>Volts</source>
        <translation>Volts</translation>
    </message>
    <message>
        <location filename="../form/mainwindow.ui" line="6809"/>
        <source>BC</source>
        <translation>BC</translation>
    </message>
    <message>
        <location filename="../form/mainwindow.ui" line="6831"/>
        <location filename="../form/mainwindow.ui" line="6867"/>
        <source>kg/cm2</source>
        <translation>kg/cm2</translation>
    </message>
    <message>
        <location filename="../form/mainwindow.ui" line="6838"/>
        <source>BP</source>
        <translation>BP</translation>
    </message>
    <message>
        <location filename="../form/mainwindow.ui" line="6961"/>
        <source>PARKING</source>
        <translation>PARKING</translation>
    </message>
    <message>
        <location filename="../form/mainwindow.ui" line="6968"/>
        <source>EMERGENCY</source>
        <translation>EMERGENCY</translation>
    </message>
    <message>
        <location filename="../form/mainwindow.ui" line="6975"/>
        <source>ANTISPIN</source>
        <translation>ANTISPIN</translation>
    </message>
    <message>
        <location filename="../form/mainwindow.ui" line="6982"/>
        <source>VIGILANCE</source>
        <translation>VIGILANCE</translation>
    </message>
    <message>
        <location filename="../form/mainwindow.ui" line="7069"/>
        <source>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;FILTER TELEGRAM&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</source>
        <translation>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;FILTER TELEGRAM&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</translation>
    </message>
    <message>
        <location filename="../form/mainwindow.ui" line="7122"/>
        <source>ALL</source>
        <translation>ALL</translation>
    </message>
    <message>
        <source>Demo/Simulation mode</source>
        <translation>Demo/Simulation mode</translation>
    </message>
    <message>
        <source>DDU (LU)</source>
        <translation>DDU (LU)</translation>
    </message>
    <message>
        <source>Linux</source>
        <translation>Linux</translation>
    </message>
    <message>
        <source>MVB</source>
        <translation>MVB</translation>
    </message>
    <message>
        <source>System Configure</source>
        <translation>System Configure</translation>
    </message>
    <message>
        <source>Varnholt Private Limited</source>
        <translation>Varnholt Private Limited</translation>
    </message>
    <message>
        <source>SOFTWARE 
UPDATE</source>
        <translation>SOFTWARE 
UPDATE</translation>
    </message>
    <message>
        <source>CALIBRATE</source>
        <translation>CALIBRATE</translation>
    </message>
    <message>
        <source>IP Address</source>
        <translation>IP Address</translation>
    </message>
    <message>
        <source>MVB Status</source>
        <translation>MVB Status</translation>
    </message>
    <message>
        <source>DDU LifeSign</source>
        <translation>DDU LifeSign</translation>
    </message>
    <message>
        <source>Motor Status</source>
        <translation>Motor Status</translation>
    </message>
    <message>
        <source>Status</source>
        <translation>Status</translation>
    </message>
    <message>
        <source>ON</source>
        <translation>ON</translation>
    </message>
    <message>
        <source>OFF</source>
        <translation>OFF</translation>
    </message>
    <message>
        <source>Master Motor</source>
        <translation>Master Motor</translation>
    </message>
    <message>
        <source>Slave Motor</source>
        <translation>Slave Motor</translation>
    </message>
    <message>
        <source>Motors</source>
        <translation>Motors</translation>
    </message>
    <message>
        <source>TM 1</source>
        <translation>TM 1</translation>
    </message>
    <message>
        <source>TM 2</source>
        <translation>TM 2</translation>
    </message>
    <message>
        <source>TM 3</source>
        <translation>TM 3</translation>
    </message>
    <message>
        <source>TM 4</source>
        <translation>TM 4</translation>
    </message>
    <message>
        <source>TM 5</source>
        <translation>TM 5</translation>
    </message>
    <message>
        <source>TM 6</source>
        <translation>TM 6</translation>
    </message>
    <message>
        <source>Traction Motor 1</source>
        <translation>Traction Motor 1</translation>
    </message>
    <message>
        <source>Traction Motor 2</source>
        <translation>Traction Motor 2</translation>
    </message>
    <message>
        <source>Traction Motor 3</source>
        <translation>Traction Motor 3</translation>
    </message>
    <message>
        <source>Traction Motor 4</source>
        <translation>Traction Motor 4</translation>
    </message>
    <message>
        <source>Traction Motor 5</source>
        <translation>Traction Motor 5</translation>
    </message>
    <message>
        <source>Traction Motor 6</source>
        <translation>Traction Motor 6</translation>
    </message>
    <message>
        <source>Date and Time</source>
        <translation>Date and Time</translation>
    </message>
    <message>
        <source>NOT IMPLEMENTED PRESENTLY</source>
        <translation>NOT IMPLEMENTED PRESENTLY</translation>
    </message>
    <message>
        <source> DRIVER NAME/ID</source>
        <translation> DRIVER NAME/ID</translation>
    </message>
    <message>
        <source> TRAIN NAME</source>
        <translation> TRAIN NAME</translation>
    </message>
    <message>
        <source> TRAIN LOAD TONS</source>
        <translation> TRAIN LOAD TONS</translation>
    </message>
    <message>
        <source> ORIGIN CODE</source>
        <translation> ORIGIN CODE</translation>
    </message>
    <message>
        <source> DESTINATION CODE</source>
        <translation> DESTINATION CODE</translation>
    </message>
    <message>
        <source> SIGN IN TIME/DATE</source>
        <translation> SIGN IN TIME/DATE</translation>
    </message>
    <message>
        <source> Division</source>
        <translation> Division</translation>
    </message>
    <message>
        <source> Railway Zone</source>
        <translation> Railway Zone</translation>
    </message>
    <message>
        <source>Language file not found</source>
        <translation>Language file not found</translation>
    </message>
    <message>
        <source>Settings not saved</source>
        <translation>Settings not saved</translation>
    </message>
    <message>
        <source>Date Not Set</source>
        <translation>Date Not Set</translation>
    </message>
    <message>
        <source>RTC Not Set</source>
        <translation>RTC Not Set</translation>
    </message>
    <message>
        <source>File Not Saved</source>
        <translation>File Not Saved</translation>
    </message>
    <message>
        <source>ICP1</source>
        <translation>ICP1</translation>
    </message>
    <message>
        <source>ICP2</source>
        <translation>ICP2</translation>
    </message>
    <message>
        <source>Please make sure that 
pendrive contains &apos;ZEL_DDU_LU&apos; file
Note :- Do not rename if not found</source>
        <translation>Please make sure that 
pendrive contains &apos;ZEL_DDU_LU&apos; file
Note :- Do not rename if not found</translation>
    </message>
    <message>
        <source>Pendrive Found</source>
        <translation>Pendrive Found</translation>
    </message>
    <message>
        <source>NO Pendrive Found</source>
        <translation>NO Pendrive Found</translation>
    </message>
    <message>
        <source>&apos;No Pendrive Found</source>
        <translation>&apos;No Pendrive Found</translation>
    </message>
    <message>
        <source>Pendrive could not be read</source>
        <translation>Pendrive could not be read</translation>
    </message>
    <message>
        <source>File &apos;ZEL_DDU_LU&apos; Transferred to DDU, 
PLEASE RESTART</source>
        <translation>File &apos;ZEL_DDU_LU&apos; Transferred to DDU, 
PLEASE RESTART</translation>
    </message>
    <message>
        <source>File &apos;ZEL_DDU_LU&apos; NOT Transferred, 
old program kept</source>
        <translation>File &apos;ZEL_DDU_LU&apos; NOT Transferred, 
old program kept</translation>
    </message>
    <message>
        <source>&apos;ZEL_DDU_LU&apos; file not found... 
Please verify</source>
        <translation>&apos;ZEL_DDU_LU&apos; file not found... 
Please verify</translation>
    </message>
    <message>
        <source>Transferring Files.....</source>
        <translation>Transferring Files.....</translation>
    </message>
    <message>
        <source>&apos;Files Transferred to DDU</source>
        <translation>&apos;Files Transferred to DDU</translation>
    </message>
    <message>
        <source>Files NOT Transferred to DDU !!!</source>
        <translation>Files NOT Transferred to DDU !!!</translation>
    </message>
    <message>
        <source>Files Not Found on Pendrive !!!</source>
        <translation>Files Not Found on Pendrive !!!</translation>
    </message>
    <message>
        <source>MICRO SD CARD DETECTED!</source>
        <translation>MICRO SD CARD DETECTED!</translation>
    </message>
    <message>
        <source>MICRO SD CARD NOT DETECTED!</source>
        <translation>MICRO SD CARD NOT DETECTED!</translation>
    </message>
    <message>
        <source>DDU will restart now!</source>
        <translation>DDU will restart now!</translation>
    </message>
    <message>
        <location filename="../mvbviews/freshness_page.cpp" line="30"/>
        <source>Port</source>
        <translation>Port</translation>
    </message>
    <message>
        <location filename="../mvbviews/freshness_page.cpp" line="31"/>
        <source>Freshness(ms)</source>
        <translation>Freshness(ms)</translation>
    </message>
    <message>
        <location filename="../mvbviews/freshness_page.cpp" line="32"/>
        <source>Maximum 
 Freshness(ms)</source>
        <translation>Maximum 
 Freshness(ms)</translation>
    </message>
    <message>
        <location filename="../mvbviews/telegram_page.cpp" line="31"/>
        <source>Port number:</source>
        <translation>Port number:</translation>
    </message>
    <message>
        <location filename="../mvbviews/telegram_page.cpp" line="32"/>
        <source>Status:</source>
        <translation>Status:</translation>
    </message>
    <message>
        <location filename="../mvbviews/telegram_page.cpp" line="33"/>
        <source>Port type:</source>
        <translation>Port type:</translation>
    </message>
    <message>
        <location filename="../mvbviews/telegram_page.cpp" line="34"/>
        <source>Freshness:</source>
        <translation>Freshness:</translation>
    </message>
    <message>
        <location filename="../shell/tick.cpp" line="79"/>
        <source>DEMO</source>
        <translation>DEMO</translation>
    </message>
</context>
<context>
    <name>QGauge</name>
    <message>
        <location filename="../shell/qgauge.cpp" line="7"/>
        <source>SPEED</source>
        <translation>SPEED</translation>
    </message>
</context>
<context>
    <name>QObject</name>
    <message>
        <source>  1: Vehicle diagnostics</source>
        <translation>  1: Vehicle diagnostics</translation>
    </message>
    <message>
        <source>&gt; 1: Vehicle diagnostics               &lt;</source>
        <translation>&gt; 1: Vehicle diagnostics               &lt;</translation>
    </message>
    <message>
        <source>  2: Information train bus</source>
        <translation>  2: Information train bus</translation>
    </message>
    <message>
        <source>&gt; 2: Information train bus             &lt;</source>
        <translation>&gt; 2: Information train bus             &lt;</translation>
    </message>
    <message>
        <source>  3: Process information</source>
        <translation>  3: Process information</translation>
    </message>
    <message>
        <source>&gt; 3: Process information               &lt;</source>
        <translation>&gt; 3: Process information               &lt;</translation>
    </message>
    <message>
        <source>  1: Energy consumption</source>
        <translation>  1: Energy consumption</translation>
    </message>
    <message>
        <source>&gt; 1: Energy consumption                &lt;</source>
        <translation>&gt; 1: Energy consumption                &lt;</translation>
    </message>
    <message>
        <source>  2: Commissioning data</source>
        <translation>  2: Commissioning data</translation>
    </message>
    <message>
        <source>&gt; 2: Commissioning data                &lt;</source>
        <translation>&gt; 2: Commissioning data                &lt;</translation>
    </message>
    <message>
        <source>  3: Motor Temp. / Software / Inching</source>
        <translation>  3: Motor Temp. / Software / Inching</translation>
    </message>
    <message>
        <source>&gt; 3: Motor Temp. / Software / Inching  &lt;</source>
        <translation>&gt; 3: Motor Temp. / Software / Inching  &lt;</translation>
    </message>
    <message>
        <source>  1: Diagnostic data sets</source>
        <translation>  1: Diagnostic data sets</translation>
    </message>
    <message>
        <source>&gt; 1: Diagnostic data sets              &lt;</source>
        <translation>&gt; 1: Diagnostic data sets              &lt;</translation>
    </message>
    <message>
        <source>  2: Node information</source>
        <translation>  2: Node information</translation>
    </message>
    <message>
        <source>&gt; 2: Node information                  &lt;</source>
        <translation>&gt; 2: Node information                  &lt;</translation>
    </message>
    <message>
        <source>  3: Simulation</source>
        <translation>  3: Simulation</translation>
    </message>
    <message>
        <source>&gt; 3: Simulation                        &lt;</source>
        <translation>&gt; 3: Simulation                        &lt;</translation>
    </message>
    <message>
        <source>  1: Traction motor temperatures</source>
        <translation>  1: Traction motor temperatures</translation>
    </message>
    <message>
        <source>&gt; 1: Traction motor temperatures       &lt;</source>
        <translation>&gt; 1: Traction motor temperatures       &lt;</translation>
    </message>
    <message>
        <source>  2: Software versions</source>
        <translation>  2: Software versions</translation>
    </message>
    <message>
        <source>&gt; 2: Software versions                 &lt;</source>
        <translation>&gt; 2: Software versions                 &lt;</translation>
    </message>
    <message>
        <source>  3: Inching mode information</source>
        <translation>  3: Inching mode information</translation>
    </message>
    <message>
        <source>&gt; 3: Inching mode information          &lt;</source>
        <translation>&gt; 3: Inching mode information          &lt;</translation>
    </message>
    <message>
        <source>  3: Browse mode</source>
        <translation>  3: Browse mode</translation>
    </message>
    <message>
        <source>&gt; 3: Browse mode                       &lt;</source>
        <translation>&gt; 3: Browse mode                       &lt;</translation>
    </message>
    <message>
        <source>SS01: Main power                   </source>
        <translation>SS01: Main power                   </translation>
    </message>
    <message>
        <source>SS02: Traction bogie 1             </source>
        <translation>SS02: Traction bogie 1             </translation>
    </message>
    <message>
        <source>SS03: Traction bogie 2             </source>
        <translation>SS03: Traction bogie 2             </translation>
    </message>
    <message>
        <source>SS04: Harmonic filter              </source>
        <translation>SS04: Harmonic filter              </translation>
    </message>
    <message>
        <source>SS05: Hotel load                   </source>
        <translation>SS05: Hotel load                   </translation>
    </message>
    <message>
        <source>SS06: Aux. converter 1             </source>
        <translation>SS06: Aux. converter 1             </translation>
    </message>
    <message>
        <source>SS07: Aux converter 2              </source>
        <translation>SS07: Aux converter 2              </translation>
    </message>
    <message>
        <source>SS08: Aux converter 3              </source>
        <translation>SS08: Aux converter 3              </translation>
    </message>
    <message>
        <source>SS09: Battery charger              </source>
        <translation>SS09: Battery charger              </translation>
    </message>
    <message>
        <source>SS10: Brake system                 </source>
        <translation>SS10: Brake system                 </translation>
    </message>
    <message>
        <source>SS11: Auxiliaries HB1              </source>
        <translation>SS11: Auxiliaries HB1              </translation>
    </message>
    <message>
        <source>SS12: Auxiliaries HB2              </source>
        <translation>SS12: Auxiliaries HB2              </translation>
    </message>
    <message>
        <source>SS13: Cab 1                        </source>
        <translation>SS13: Cab 1                        </translation>
    </message>
    <message>
        <source>SS14: Cab 2                        </source>
        <translation>SS14: Cab 2                        </translation>
    </message>
    <message>
        <source>SS15: Fire detection               </source>
        <translation>SS15: Fire detection               </translation>
    </message>
    <message>
        <source>SS16: Speedometer                  </source>
        <translation>SS16: Speedometer                  </translation>
    </message>
    <message>
        <source>SS17: Processor FLG1               </source>
        <translation>SS17: Processor FLG1               </translation>
    </message>
    <message>
        <source>SS18: Processor FLG2               </source>
        <translation>SS18: Processor FLG2               </translation>
    </message>
    <message>
        <source>SS19: Trainbus                     </source>
        <translation>SS19: Trainbus                     </translation>
    </message>
    <message>
        <source>FLG1:  </source>
        <translation>FLG1:  </translation>
    </message>
    <message>
        <source>    FLG2:  </source>
        <translation>    FLG2:  </translation>
    </message>
    <message>
        <source>SLG1:  </source>
        <translation>SLG1:  </translation>
    </message>
    <message>
        <source>    SLG2:  </source>
        <translation>    SLG2:  </translation>
    </message>
    <message>
        <source>ALG1:  </source>
        <translation>ALG1:  </translation>
    </message>
    <message>
        <source>h   ALG2:  </source>
        <translation>h   ALG2:  </translation>
    </message>
    <message>
        <source>FLG1:</source>
        <translation>FLG1:</translation>
    </message>
    <message>
        <source> FLG2:</source>
        <translation> FLG2:</translation>
    </message>
    <message>
        <source> SLG1:</source>
        <translation> SLG1:</translation>
    </message>
    <message>
        <source> SLG2:</source>
        <translation> SLG2:</translation>
    </message>
    <message>
        <source>STB1:</source>
        <translation>STB1:</translation>
    </message>
    <message>
        <source> STB2:</source>
        <translation> STB2:</translation>
    </message>
    <message>
        <source> HBB1:</source>
        <translation> HBB1:</translation>
    </message>
    <message>
        <source> HBB2:</source>
        <translation> HBB2:</translation>
    </message>
    <message>
        <source>UPRIM: </source>
        <translation>UPRIM: </translation>
    </message>
    <message>
        <source>  KV  FLG1: </source>
        <translation>  KV  FLG1: </translation>
    </message>
    <message>
        <source>VACT: </source>
        <translation>VACT: </translation>
    </message>
    <message>
        <source>  kN</source>
        <translation>  kN</translation>
    </message>
    <message>
        <source>Vehicle diagnostics        Loco Status</source>
        <translation>Vehicle diagnostics        Loco Status</translation>
    </message>
    <message>
        <source>&gt; 1: Loco </source>
        <translation>&gt; 1: Loco </translation>
    </message>
    <message>
        <source>  1: Loco </source>
        <translation>  1: Loco </translation>
    </message>
    <message>
        <source>&gt; 2: Loco </source>
        <translation>&gt; 2: Loco </translation>
    </message>
    <message>
        <source>  2: Loco </source>
        <translation>  2: Loco </translation>
    </message>
    <message>
        <source>Train configuration</source>
        <translation>Train configuration</translation>
    </message>
    <message>
        <source>  Loco </source>
        <translation>  Loco </translation>
    </message>
    <message>
        <source>         Loco </source>
        <translation>         Loco </translation>
    </message>
    <message>
        <source>Energy counter loco </source>
        <translation>Energy counter loco </translation>
    </message>
    <message>
        <source>Consumed:       </source>
        <translation>Consumed:       </translation>
    </message>
    <message>
        <source>Regenerated:     </source>
        <translation>Regenerated:     </translation>
    </message>
    <message>
        <source>Node information</source>
        <translation>Node information</translation>
    </message>
    <message>
        <source>   Slv:  </source>
        <translation>   Slv:  </translation>
    </message>
    <message>
        <source>Traction Motor Temperatures:</source>
        <translation>Traction Motor Temperatures:</translation>
    </message>
    <message>
        <source>Motor 1: </source>
        <translation>Motor 1: </translation>
    </message>
    <message>
        <source>Motor 2: </source>
        <translation>Motor 2: </translation>
    </message>
    <message>
        <source>Motor 3: </source>
        <translation>Motor 3: </translation>
    </message>
    <message>
        <source>        Motor 4: </source>
        <translation>        Motor 4: </translation>
    </message>
    <message>
        <source>        Motor 5: </source>
        <translation>        Motor 5: </translation>
    </message>
    <message>
        <source>        Motor 6: </source>
        <translation>        Motor 6: </translation>
    </message>
    <message>
        <source>Software Versions:</source>
        <translation>Software Versions:</translation>
    </message>
    <message>
        <source>INCHING MODE active: </source>
        <translation>INCHING MODE active: </translation>
    </message>
    <message>
        <source>       Actual speed: </source>
        <translation>       Actual speed: </translation>
    </message>
    <message>
        <source>          Set speed: </source>
        <translation>          Set speed: </translation>
    </message>
    <message>
        <source>Modify set speed with up and down key</source>
        <translation>Modify set speed with up and down key</translation>
    </message>
    <message>
        <source>  KPH  SLG1: </source>
        <translation>  KPH  SLG1: </translation>
    </message>
    <message>
        <source>TE/BE DEM: </source>
        <translation>TE/BE DEM: </translation>
    </message>
    <message>
        <source>Main menu:               Loco </source>
        <translation>Main menu:               Loco </translation>
    </message>
    <message>
        <source>Process information</source>
        <translation>Process information</translation>
    </message>
    <message>
        <source>Commissioning data</source>
        <translation>Commissioning data</translation>
    </message>
    <message>
        <source>Temperatures/SW/Inching  Loco </source>
        <translation>Temperatures/SW/Inching  Loco </translation>
    </message>
    <message>
        <source>                   Subsystem status</source>
        <translation>                   Subsystem status</translation>
    </message>
    <message>
        <source>&lt;enter&gt;: next,        &lt;home&gt;: main menu</source>
        <translation>&lt;enter&gt;: next,        &lt;home&gt;: main menu</translation>
    </message>
    <message>
        <source>Simulation mode       Status: </source>
        <translation>Simulation mode       Status: </translation>
    </message>
</context>
</TS>
