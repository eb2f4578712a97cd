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
        <source>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;kg/cm&lt;span style=" vertical-align:super;"&gt;2&lt;/span&gt;&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</source>
        <translation>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;kg/cm&lt;span style=" vertical-align:super;"&gt;2&lt;/span&gt;&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</translation>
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
        <source>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p align="justify"&gt;Signal Name&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</source>
        <translation>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p align="justify"&gt;Signal Name&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</translation>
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
        <source>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p align="center"&gt;Filter&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</source>
        <translation>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p align="center"&gt;Filter&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</translation>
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
        <source>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p align="center"&gt;&lt;span style=" font-size:18pt; color:#ffffff;"&gt;DDU&lt;/span&gt;&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</source>
        <translation>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p align="center"&gt;&lt;span style=" font-size:18pt; color:#ffffff;"&gt;DDU&lt;/span&gt;&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</translation>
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
        <source>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p align="center"&gt;DDU DISPLAY&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</source>
        <translation>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p align="center"&gt;DDU DISPLAY&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</translation>
    </message>
    <message>
        <location filename="../form/mainwindow.ui" line="2383"/>
        <location filename="../form/mainwindow.ui" line="6178"/>
        <source>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p align="center"&gt;&lt;br/&gt;&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</source>
        <translation>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p align="center"&gt;&lt;br/&gt;&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</translation>
    </message>
    <message>
        <location filename="../form/mainwindow.ui" line="2391"/>
        <source>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p align="center"&gt;&lt;span style=" font-size:22pt;"&gt;File Not Found&lt;/span&gt;&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</source>
        <translation>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p align="center"&gt;&lt;span style=" font-size:22pt;"&gt;File Not Found&lt;/span&gt;&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</translation>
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
        <source>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p align="center"&gt;Date/Time&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</source>
        <translation>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p align="center"&gt;Date/Time&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</translation>
    </message>
    <message>
        <location filename="../form/mainwindow.ui" line="3748"/>
        <source>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p align="center"&gt;Error&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</source>
        <translation>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p align="center"&gt;Error&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</translation>
    </message>
    <message>
        <location filename="../form/mainwindow.ui" line="3752"/>
        <source>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p align="center"&gt;Message&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</source>
        <translation>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p align="center"&gt;Message&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</translation>
    </message>
    <message>
        <location filename="../form/mainwindow.ui" line="3756"/>
        <source>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p align="center"&gt;Exception&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</source>
        <translation>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p align="center"&gt;Exception&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</translation>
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
        <source>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p align="center"&gt;DDU Configure&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</source>
        <translation>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p align="center"&gt;DDU Configure&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</translation>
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
        <source>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p align="center"&gt;0.0mA&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</source>
        <translation>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p align="center"&gt;0.0mA&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</translation>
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
        <source>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p align="center"&gt;0.0V&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</source>
        <translation>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p align="center"&gt;0.0V&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</translation>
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
        <source>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p align="center"&gt;????&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</source>
        <translation>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p align="center"&gt;????&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</translation>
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
        <source>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p align="right"&gt;&lt;br/&gt;&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</source>
        <translation>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p align="right"&gt;&lt;br/&gt;&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</translation>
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
        <source>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;V&lt;span style=" vertical-align:sub;"&gt;CAT&lt;/span&gt;&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</source>
        <translation>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;V&lt;span style=" vertical-align:sub;"&gt;CAT&lt;/span&gt;&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</translation>
    </message>
    <message>
        <location filename="../form/mainwindow.ui" line="6665"/>
        <source>kV</source>
        <translation>kV</translation>
    </message>
    <message>
        <location filename="../form/mainwindow.ui" line="6694"/>
        <source>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;I&lt;span style=" vertical-align:sub;"&gt;PRI&lt;/span&gt;&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</source>
        <translation>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;I&lt;span style=" vertical-align:sub;"&gt;PRI&lt;/span&gt;&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</translation>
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
pendrive contains 'ZEL_DDU_LU' file
Note :- Do not rename if not found</source>
        <translation>Please make sure that 
pendrive contains 'ZEL_DDU_LU' file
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
        <source>'No Pendrive Found</source>
        <translation>'No Pendrive Found</translation>
    </message>
    <message>
        <source>Pendrive could not be read</source>
        <translation>Pendrive could not be read</translation>
    </message>
    <message>
        <source>File 'ZEL_DDU_LU' Transferred to DDU, 
PLEASE RESTART</source>
        <translation>File 'ZEL_DDU_LU' Transferred to DDU, 
PLEASE RESTART</translation>
    </message>
    <message>
        <source>File 'ZEL_DDU_LU' NOT Transferred, 
old program kept</source>
        <translation>File 'ZEL_DDU_LU' NOT Transferred, 
old program kept</translation>
    </message>
    <message>
        <source>'ZEL_DDU_LU' file not found... 
Please verify</source>
        <translation>'ZEL_DDU_LU' file not found... 
Please verify</translation>
    </message>
    <message>
        <source>Transferring Files.....</source>
        <translation>Transferring Files.....</translation>
    </message>
    <message>
        <source>'Files Transferred to DDU</source>
        <translation>'Files Transferred to DDU</translation>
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
        <source>SLV</source>
        <translation>SLV</translation>
    </message>
    <message>
        <source>O/C P</source>
        <translation>O/C P</translation>
    </message>
    <message>
        <source>E/F A</source>
        <translation>E/F A</translation>
    </message>
    <message>
        <source>E/F P</source>
        <translation>E/F P</translation>
    </message>
    <message>
        <source>E/F C</source>
        <translation>E/F C</translation>
    </message>
    <message>
        <source>FLG1</source>
        <translation>FLG1</translation>
    </message>
    <message>
        <source>FLG2</source>
        <translation>FLG2</translation>
    </message>
    <message>
        <source>RELEASED</source>
        <translation>RELEASED</translation>
    </message>
    <message>
        <source>APPLIED</source>
        <translation>APPLIED</translation>
    </message>
    <message>
        <source>Ref. No.</source>
        <translation>Ref. No.</translation>
    </message>
    <message>
        <source>Date/Time</source>
        <translation>Date/Time</translation>
    </message>
    <message>
        <source>Processor</source>
        <translation>Processor</translation>
    </message>
    <message>
        <source>Fault Message</source>
        <translation>Fault Message</translation>
    </message>
    <message>
        <source>SELECT A PROCESSOR</source>
        <translation>SELECT A PROCESSOR</translation>
    </message>
    <message>
        <source>Time</source>
        <translation>Time</translation>
    </message>
    <message>
        <source>SubSystem</source>
        <translation>SubSystem</translation>
    </message>
    <message>
        <source>Code</source>
        <translation>Code</translation>
    </message>
    <message>
        <source>Messages</source>
        <translation>Messages</translation>
    </message>
    <message>
        <source>MESSAGES - </source>
        <translation>MESSAGES - </translation>
    </message>
    <message>
        <source>No Details Found</source>
        <translation>No Details Found</translation>
    </message>
    <message>
        <source>Isolation Message                      Received </source>
        <translation>Isolation Message                      Received </translation>
    </message>
    <message>
        <source>Fault Message                            Received </source>
        <translation>Fault Message                            Received </translation>
    </message>
    <message>
        <source>Isolation Message</source>
        <translation>Isolation Message</translation>
    </message>
    <message>
        <source> Loco </source>
        <translation> Loco </translation>
    </message>
    <message>
        <source>Received </source>
        <translation>Received </translation>
    </message>
    <message>
        <source>Information Message</source>
        <translation>Information Message</translation>
    </message>
    <message>
        <source>SUB-SYSTEM STATUS</source>
        <translation>SUB-SYSTEM STATUS</translation>
    </message>
    <message>
        <source>SELECT LANGUAGE</source>
        <translation>SELECT LANGUAGE</translation>
    </message>
    <message>
        <source>ENGLISH</source>
        <translation>ENGLISH</translation>
    </message>
    <message>
        <source>HINDI</source>
        <translation>HINDI</translation>
    </message>
    <message>
        <source> PANTO UP</source>
        <translation> PANTO UP</translation>
    </message>
    <message>
        <source> VCB STATUS</source>
        <translation> VCB STATUS</translation>
    </message>
    <message>
        <source> HOTEL LOAD</source>
        <translation> HOTEL LOAD</translation>
    </message>
    <message>
        <source> CATENARY VOLTAGE</source>
        <translation> CATENARY VOLTAGE</translation>
    </message>
    <message>
        <source> PRIMARY CURRENT</source>
        <translation> PRIMARY CURRENT</translation>
    </message>
    <message>
        <source> LINE FREQUENCY</source>
        <translation> LINE FREQUENCY</translation>
    </message>
    <message>
        <source> INPUT POWER kW</source>
        <translation> INPUT POWER kW</translation>
    </message>
    <message>
        <source> PRIMARY OVER CURRENT</source>
        <translation> PRIMARY OVER CURRENT</translation>
    </message>
    <message>
        <source> FILTER</source>
        <translation> FILTER</translation>
    </message>
    <message>
        <source> EARTH FAULT POWER CIRCUIT</source>
        <translation> EARTH FAULT POWER CIRCUIT</translation>
    </message>
    <message>
        <source> FLG NODE</source>
        <translation> FLG NODE</translation>
    </message>
    <message>
        <source> SLG NODE</source>
        <translation> SLG NODE</translation>
    </message>
    <message>
        <source> ALG NODE</source>
        <translation> ALG NODE</translation>
    </message>
    <message>
        <source> PRE-CHARGE CONTACTOR</source>
        <translation> PRE-CHARGE CONTACTOR</translation>
    </message>
    <message>
        <source> INPUT CONTACTOR</source>
        <translation> INPUT CONTACTOR</translation>
    </message>
    <message>
        <source> OIL PRESSURE</source>
        <translation> OIL PRESSURE</translation>
    </message>
    <message>
        <source> OIL TEMPERATURE</source>
        <translation> OIL TEMPERATURE</translation>
    </message>
    <message>
        <source> INPUT POWER</source>
        <translation> INPUT POWER</translation>
    </message>
    <message>
        <source> VENTILATION LEVEL</source>
        <translation> VENTILATION LEVEL</translation>
    </message>
    <message>
        <source> AUXILIARY VOLTAGE</source>
        <translation> AUXILIARY VOLTAGE</translation>
    </message>
    <message>
        <source> AUXILIARY CURRENT</source>
        <translation> AUXILIARY CURRENT</translation>
    </message>
    <message>
        <source> DC LINK VOLTAGE</source>
        <translation> DC LINK VOLTAGE</translation>
    </message>
    <message>
        <source> DC LINK CURRENT</source>
        <translation> DC LINK CURRENT</translation>
    </message>
    <message>
        <source> OUTPUT VOLTAGE</source>
        <translation> OUTPUT VOLTAGE</translation>
    </message>
    <message>
        <source> OUTPUT FREQUENCY</source>
        <translation> OUTPUT FREQUENCY</translation>
    </message>
    <message>
        <source> GROUPING CONTACTORS</source>
        <translation> GROUPING CONTACTORS</translation>
    </message>
    <message>
        <source> SR INPUT POWER kW</source>
        <translation> SR INPUT POWER kW</translation>
    </message>
    <message>
        <source> WHEEL SLIP</source>
        <translation> WHEEL SLIP</translation>
    </message>
    <message>
        <source> TM SPEED km/h</source>
        <translation> TM SPEED km/h</translation>
    </message>
    <message>
        <source> TM TEMPERATURE DEG C</source>
        <translation> TM TEMPERATURE DEG C</translation>
    </message>
    <message>
        <source> BUR 1,2,3 STATUS</source>
        <translation> BUR 1,2,3 STATUS</translation>
    </message>
    <message>
        <source> COMPRESSOR 1,2</source>
        <translation> COMPRESSOR 1,2</translation>
    </message>
    <message>
        <source> OCB 1,2</source>
        <translation> OCB 1,2</translation>
    </message>
    <message>
        <source> SR OIL PUMP 1,2</source>
        <translation> SR OIL PUMP 1,2</translation>
    </message>
    <message>
        <source> TFP OIL PUMP 1,2</source>
        <translation> TFP OIL PUMP 1,2</translation>
    </message>
    <message>
        <source> TM BLOWER 1,2</source>
        <translation> TM BLOWER 1,2</translation>
    </message>
    <message>
        <source> MR BLOWER 1,2</source>
        <translation> MR BLOWER 1,2</translation>
    </message>
    <message>
        <source> SPEED</source>
        <translation> SPEED</translation>
    </message>
    <message>
        <source> MASTER CONTROLLER</source>
        <translation> MASTER CONTROLLER</translation>
    </message>
    <message>
        <source> TE/BE DEMAND kN</source>
        <translation> TE/BE DEMAND kN</translation>
    </message>
    <message>
        <source> TE/BE ACTUAL kN</source>
        <translation> TE/BE ACTUAL kN</translation>
    </message>
    <message>
        <source> PNEUMATIC BRAKE DEMAND</source>
        <translation> PNEUMATIC BRAKE DEMAND</translation>
    </message>
    <message>
        <source> REGENERATED POWER kW</source>
        <translation> REGENERATED POWER kW</translation>
    </message>
    <message>
        <source> REGENERATED ENERGY kWh</source>
        <translation> REGENERATED ENERGY kWh</translation>
    </message>
    <message>
        <source> ENERGY CONSUMED CUMULATIVE</source>
        <translation> ENERGY CONSUMED CUMULATIVE</translation>
    </message>
    <message>
        <source> ENERGY REGENERATED CUMULATIVE</source>
        <translation> ENERGY REGENERATED CUMULATIVE</translation>
    </message>
    <message>
        <source> REGENERATION RATIO CUMULATIVE</source>
        <translation> REGENERATION RATIO CUMULATIVE</translation>
    </message>
    <message>
        <source> TFP OIL 1,2 </source>
        <translation> TFP OIL 1,2 </translation>
    </message>
    <message>
        <source> SR OIL 1,2 </source>
        <translation> SR OIL 1,2 </translation>
    </message>
    <message>
        <source> TM1 1,2 </source>
        <translation> TM1 1,2 </translation>
    </message>
    <message>
        <source> TM2 1,2 </source>
        <translation> TM2 1,2 </translation>
    </message>
    <message>
        <source> TM3 1,2 </source>
        <translation> TM3 1,2 </translation>
    </message>
    <message>
        <source> INPUT POWER 1,2 kW</source>
        <translation> INPUT POWER 1,2 kW</translation>
    </message>
    <message>
        <source> TFP OIL 1,2 bar</source>
        <translation> TFP OIL 1,2 bar</translation>
    </message>
    <message>
        <source> SR OIL 1, 2 bar</source>
        <translation> SR OIL 1, 2 bar</translation>
    </message>
    <message>
        <source> MR PRESSURE &gt; 6.4</source>
        <translation> MR PRESSURE &gt; 6.4</translation>
    </message>
    <message>
        <source> BP PRESSURE </source>
        <translation> BP PRESSURE </translation>
    </message>
    <message>
        <source> BC1 PRESSURE</source>
        <translation> BC1 PRESSURE</translation>
    </message>
    <message>
        <source> BC2 PRESSURE</source>
        <translation> BC2 PRESSURE</translation>
    </message>
    <message>
        <source>TRACTION CONVERTER</source>
        <translation>TRACTION CONVERTER</translation>
    </message>
    <message>
        <source>AUXILIARY CONVERTER</source>
        <translation>AUXILIARY CONVERTER</translation>
    </message>
    <message>
        <source>AUXILIARY SYSTEM</source>
        <translation>AUXILIARY SYSTEM</translation>
    </message>
    <message>
        <source>ALG1</source>
        <translation>ALG1</translation>
    </message>
    <message>
        <source>ALG2</source>
        <translation>ALG2</translation>
    </message>
    <message>
        <source>Loco Number</source>
        <translation>Loco Number</translation>
    </message>
    <message>
        <source>Consumed</source>
        <translation>Consumed</translation>
    </message>
    <message>
        <source>Regenerated</source>
        <translation>Regenerated</translation>
    </message>
    <message>
        <source>VACT</source>
        <translation>VACT</translation>
    </message>
    <message>
        <source>TE/BE Demand</source>
        <translation>TE/BE Demand</translation>
    </message>
    <message>
        <source>Motor 1</source>
        <translation>Motor 1</translation>
    </message>
    <message>
        <source>Motor 2</source>
        <translation>Motor 2</translation>
    </message>
    <message>
        <source>Motor 3</source>
        <translation>Motor 3</translation>
    </message>
    <message>
        <source>Motor 4</source>
        <translation>Motor 4</translation>
    </message>
    <message>
        <source>Motor 5</source>
        <translation>Motor 5</translation>
    </message>
    <message>
        <source>Motor 6</source>
        <translation>Motor 6</translation>
    </message>
    <message>
        <source>RIOM1</source>
        <translation>RIOM1</translation>
    </message>
    <message>
        <source>RIOM2</source>
        <translation>RIOM2</translation>
    </message>
    <message>
        <source>BRIO1</source>
        <translation>BRIO1</translation>
    </message>
    <message>
        <source>BRIO2</source>
        <translation>BRIO2</translation>
    </message>
    <message>
        <source>BUR1</source>
        <translation>BUR1</translation>
    </message>
    <message>
        <source>BUR2</source>
        <translation>BUR2</translation>
    </message>
    <message>
        <source>BUR3</source>
        <translation>BUR3</translation>
    </message>
    <message>
        <source>Active</source>
        <translation>Active</translation>
    </message>
    <message>
        <source>Actual Speed</source>
        <translation>Actual Speed</translation>
    </message>
    <message>
        <source>Set Speed</source>
        <translation>Set Speed</translation>
    </message>
    <message>
        <source>Energy Counter</source>
        <translation>Energy Counter</translation>
    </message>
    <message>
        <source>Software Versions</source>
        <translation>Software Versions</translation>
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
    <message>
        <source>ON</source>
        <translation>ON</translation>
    </message>
    <message>
        <source>OFF</source>
        <translation>OFF</translation>
    </message>
    <message>
        <source>UP</source>
        <translation>UP</translation>
    </message>
    <message>
        <source>DOWN</source>
        <translation>DOWN</translation>
    </message>
    <message>
        <source>YES</source>
        <translation>YES</translation>
    </message>
    <message>
        <source>NO</source>
        <translation>NO</translation>
    </message>
    <message>
        <source>Traction</source>
        <translation>Traction</translation>
    </message>
    <message>
        <source>Braking</source>
        <translation>Braking</translation>
    </message>
    <message>
        <source>Throttle Zero</source>
        <translation>Throttle Zero</translation>
    </message>
    <message>
        <source>Applied</source>
        <translation>Applied</translation>
    </message>
    <message>
        <source>Released</source>
        <translation>Released</translation>
    </message>
    <message>
        <source>Unknown Fault</source>
        <translation>Unknown Fault</translation>
    </message>
    <message>
        <source>Screen Code:
</source>
        <translation>Screen Code:
</translation>
    </message>
    <message>
        <source>1. Bring Throttle to '0' position.
2. Coast to clear the block section.
3. Bringing the loco to dead stop.
4. Switch OFF and ON the Electronics and check if LSDJ is glowing. (Procedure for switching ON/OFF: see Advice page 2)
5. If so, raise panto and close VCB and resume Traction.
</source>
        <translation>1. Bring Throttle to '0' position.
2. Coast to clear the block section.
3. Bringing the loco to dead stop.
4. Switch OFF and ON the Electronics and check if LSDJ is glowing. (Procedure for switching ON/OFF: see Advice page 2)
5. If so, raise panto and close VCB and resume Traction.
</translation>
    </message>
    <message>
        <source>Procedure for switching OFF/ON of Electronics.
1) Bring throttle to '0'. Stop the train. Open VCB. Lower the Panto.
2) Move the BL key from 'D' to 'OFF' and wait for 2 seconds for automatic application of parking brakes.
3) Then move the BL key from 'OFF' to 'C' and again to 'OFF'.
4) Wait for 5-10 seconds for electronics to switch OFF completely.
5) Check the DDU, it should become blank. Now electronics has been switched OFF completely.
6) Switch ON once again by moving BL key from 'OFF' to 'D'.
</source>
        <translation>Procedure for switching OFF/ON of Electronics.
1) Bring throttle to '0'. Stop the train. Open VCB. Lower the Panto.
2) Move the BL key from 'D' to 'OFF' and wait for 2 seconds for automatic application of parking brakes.
3) Then move the BL key from 'OFF' to 'C' and again to 'OFF'.
4) Wait for 5-10 seconds for electronics to switch OFF completely.
5) Check the DDU, it should become blank. Now electronics has been switched OFF completely.
6) Switch ON once again by moving BL key from 'OFF' to 'D'.
</translation>
    </message>
    <message>
        <source>Procedure for Resetting of 'ZEL' make MCB
1) Some times resetting screw below the respective phase turns to horizontal position form initial vertical position during tripping.
2) Ensure screw below all the three phases in vertical position before resetting MCB. If any screw is in horizontal position then turn it clock wise to vertical position with screw driver.
3) MCB handle should be reset by lifting it upside. While lifting the MCB handle, it should be ensured that handle of all the three phases should be lifted at a time.
</source>
        <translation>Procedure for Resetting of 'ZEL' make MCB
1) Some times resetting screw below the respective phase turns to horizontal position form initial vertical position during tripping.
2) Ensure screw below all the three phases in vertical position before resetting MCB. If any screw is in horizontal position then turn it clock wise to vertical position with screw driver.
3) MCB handle should be reset by lifting it upside. While lifting the MCB handle, it should be ensured that handle of all the three phases should be lifted at a time.
</translation>
    </message>
    <message>
        <source>1. Bring throttle to '0' position.
2. Try to clear the block section by coasting.
3. Check manually if Transformer oil pumps are working by touching the pumps outlets and inlet pipes in the under frame. Check if MCB 62.1/1 and HB1 62.1/2 in HB2 Cubicle. If found tripped open VCB and reset MCB once. (Procedure for resetting MCB: see Advice Page 2) If MPH not working then
a) Switch OFF and ON Electronics.
b) Keep loco in idle mode for 10 minutes.

4. Check the oil level in both the expansion tanks of transformer in Machine room located near Oil Cooling Unit. It should be in between the Max Min Mark.
</source>
        <translation>1. Bring throttle to '0' position.
2. Try to clear the block section by coasting.
3. Check manually if Transformer oil pumps are working by touching the pumps outlets and inlet pipes in the under frame. Check if MCB 62.1/1 and HB1 62.1/2 in HB2 Cubicle. If found tripped open VCB and reset MCB once. (Procedure for resetting MCB: see Advice Page 2) If MPH not working then
a) Switch OFF and ON Electronics.
b) Keep loco in idle mode for 10 minutes.

4. Check the oil level in both the expansion tanks of transformer in Machine room located near Oil Cooling Unit. It should be in between the Max Min Mark.
</translation>
    </message>
    <message>
        <source>5. Driver should check the working of Oil cooler blower unit located in machine room; If it is not working then ensure that MCB 59.1/1 (in HB-1 Cubicle)  59.1/2 (in HB-2 Cubicle) should not be in tripped condition. If found tripped, then open VCB  reset MCB only once. If OCBs are not working, then
a) Switch OFF and ON Electronics.
b) Keep loco in idle mode for 10 minutes.

If driver noticed that OCB impeller and its casing got physically damaged, then driver should immediately isolate
a) Concerned OCB by opening MCB 59.1/1 OR 59.1/2
b) Concerned traction converter pump by opening oil pumps MCB 63.1/1 OR 63.1/2 and
c) Concerned transformer oil pumps by opening MCB 62.1/1 OR 62.1/2.</source>
        <translation>5. Driver should check the working of Oil cooler blower unit located in machine room; If it is not working then ensure that MCB 59.1/1 (in HB-1 Cubicle)  59.1/2 (in HB-2 Cubicle) should not be in tripped condition. If found tripped, then open VCB  reset MCB only once. If OCBs are not working, then
a) Switch OFF and ON Electronics.
b) Keep loco in idle mode for 10 minutes.

If driver noticed that OCB impeller and its casing got physically damaged, then driver should immediately isolate
a) Concerned OCB by opening MCB 59.1/1 OR 59.1/2
b) Concerned traction converter pump by opening oil pumps MCB 63.1/1 OR 63.1/2 and
c) Concerned transformer oil pumps by opening MCB 62.1/1 OR 62.1/2.</translation>
    </message>
    <message>
        <source>Driver should operate above MCB after opening VCB and switching OFF control electronics.
Then driver should isolate concerned Bogie-by-Bogie isolating switch (154) located in SB-1 cubicle.
Switch ON control electronics raise panto  close VCB. Work the train with one bogie in service after making conversation with TLC.
6. Try to resume traction.
7. If the same message repeats, bring throttle to 0. Switch OFF the Electronics and Switch it ON once again. Raise panto and close VCB and resume traction.
8. If not successful within 20 minutes, ask for relief loco.
</source>
        <translation>Driver should operate above MCB after opening VCB and switching OFF control electronics.
Then driver should isolate concerned Bogie-by-Bogie isolating switch (154) located in SB-1 cubicle.
Switch ON control electronics raise panto  close VCB. Work the train with one bogie in service after making conversation with TLC.
6. Try to resume traction.
7. If the same message repeats, bring throttle to 0. Switch OFF the Electronics and Switch it ON once again. Raise panto and close VCB and resume traction.
8. If not successful within 20 minutes, ask for relief loco.
</translation>
    </message>
    <message>
        <source>1. Coast to clear block section.
2. Check manually that oil pumps are working or not by touching the pumps outlets and inlet pipes in the under frame. Check MCB 62.1/1 in HB1  62.1/2 in HB2 panels. If found tripped, open VCB and reset MCB once.
</source>
        <translation>1. Coast to clear block section.
2. Check manually that oil pumps are working or not by touching the pumps outlets and inlet pipes in the under frame. Check MCB 62.1/1 in HB1  62.1/2 in HB2 panels. If found tripped, open VCB and reset MCB once.
</translation>
    </message>
    <message>
        <source>1. Bring throttle to '0' position.
2. Coast to clear the block section.
3. Stop the train and switch OFF and ON the Electronics. (Procedure: see Advice page 2)
4. Raise panto, close VCB and resume traction.
5. If the message repeats, inform TLC and ask for relief loco.
</source>
        <translation>1. Bring throttle to '0' position.
2. Coast to clear the block section.
3. Stop the train and switch OFF and ON the Electronics. (Procedure: see Advice page 2)
4. Raise panto, close VCB and resume traction.
5. If the message repeats, inform TLC and ask for relief loco.
</translation>
    </message>
    <message>
        <source>1. Continue the journey; TE/BE may be reduced.
2. Watch the message area of the DDU.
3. Inform the maintenance staff at the end of the trip.
</source>
        <translation>1. Continue the journey; TE/BE may be reduced.
2. Watch the message area of the DDU.
3. Inform the maintenance staff at the end of the trip.
</translation>
    </message>
    <message>
        <source>1. Bring throttle to '0' position and open VCB.
2. Check the MCBs of the concerned cubicle. Reset a tripped MCB only once. (Procedure for resetting MCB: see Advice page 2)
3. Close VCB and resume traction.
4. If the MCB trips again, keep it open and inform the maintenance staff.
</source>
        <translation>1. Bring throttle to '0' position and open VCB.
2. Check the MCBs of the concerned cubicle. Reset a tripped MCB only once. (Procedure for resetting MCB: see Advice page 2)
3. Close VCB and resume traction.
4. If the MCB trips again, keep it open and inform the maintenance staff.
</translation>
    </message>
    <message>
        <source>1. Bring throttle to '0' position.
2. Check the brake handles, the brake panel cocks and the brake pipe pressure.
3. Release the brakes and try to resume traction.
4. If not successful, inform TLC and the maintenance staff.
</source>
        <translation>1. Bring throttle to '0' position.
2. Check the brake handles, the brake panel cocks and the brake pipe pressure.
3. Release the brakes and try to resume traction.
4. If not successful, inform TLC and the maintenance staff.
</translation>
    </message>
    <message>
        <source>1. Bring throttle to '0' position and stop the train.
2. Open VCB and lower the panto.
3. Inform TLC before moving again.
</source>
        <translation>1. Bring throttle to '0' position and stop the train.
2. Open VCB and lower the panto.
3. Inform TLC before moving again.
</translation>
    </message>
    <message>
        <source>1. Stop the train, open VCB and lower the panto.
2. Check the machine room for fire or smoke.
3. Use the fire extinguishers if needed.
4. Inform TLC.
</source>
        <translation>1. Stop the train, open VCB and lower the panto.
2. Check the machine room for fire or smoke.
3. Use the fire extinguishers if needed.
4. Inform TLC.
</translation>
    </message>
    <message>
        <source>1. Bring throttle to '0' position.
2. Work the train with the equipment that remains in service; TE/BE is reduced.
3. Inform TLC and the maintenance staff.
</source>
        <translation>1. Bring throttle to '0' position.
2. Work the train with the equipment that remains in service; TE/BE is reduced.
3. Inform TLC and the maintenance staff.
</translation>
    </message>
    <message>
        <source>1. Bring throttle to '0' position and stop the train.
2. Switch OFF and ON the Electronics. (Procedure: see Advice page 2)
3. If the message repeats, drive from the other cab or ask for relief loco.
</source>
        <translation>1. Bring throttle to '0' position and stop the train.
2. Switch OFF and ON the Electronics. (Procedure: see Advice page 2)
3. If the message repeats, drive from the other cab or ask for relief loco.
</translation>
    </message>
    <message>
        <source>1. Check the coupling of the train bus cables between the locos.
2. Switch OFF and ON the Electronics of both locos. (Procedure: see Advice page 2)
3. If the message repeats, work the locos separately and inform TLC.
</source>
        <translation>1. Check the coupling of the train bus cables between the locos.
2. Switch OFF and ON the Electronics of both locos. (Procedure: see Advice page 2)
3. If the message repeats, work the locos separately and inform TLC.
</translation>
    </message>
    <message>
        <source>1. Check the battery voltage on the DDU.
2. Check the battery charger MCB and reset it once if tripped. (Procedure for resetting MCB: see Advice page 2)
3. Do not keep the panto lowered for long; the battery is not charged.
4. Inform the maintenance staff.
</source>
        <translation>1. Check the battery voltage on the DDU.
2. Check the battery charger MCB and reset it once if tripped. (Procedure for resetting MCB: see Advice page 2)
3. Do not keep the panto lowered for long; the battery is not charged.
4. Inform the maintenance staff.
</translation>
    </message>
    <message>
        <source>SS01:Main power</source>
        <translation>SS01:Main power</translation>
    </message>
    <message>
        <source>SS02:Traction bogie</source>
        <translation>SS02:Traction bogie</translation>
    </message>
    <message>
        <source>SS03:Traction bogie</source>
        <translation>SS03:Traction bogie</translation>
    </message>
    <message>
        <source>SS04:Harmonic filter</source>
        <translation>SS04:Harmonic filter</translation>
    </message>
    <message>
        <source>SS05:Hotel load</source>
        <translation>SS05:Hotel load</translation>
    </message>
    <message>
        <source>SS06:Aux. converter</source>
        <translation>SS06:Aux. converter</translation>
    </message>
    <message>
        <source>SS07:Aux. converter</source>
        <translation>SS07:Aux. converter</translation>
    </message>
    <message>
        <source>SS08:Aux. converter</source>
        <translation>SS08:Aux. converter</translation>
    </message>
    <message>
        <source>SS09:Battery system</source>
        <translation>SS09:Battery system</translation>
    </message>
    <message>
        <source>SS10:Brake system</source>
        <translation>SS10:Brake system</translation>
    </message>
    <message>
        <source>SS11:Auxiliaries HB1</source>
        <translation>SS11:Auxiliaries HB1</translation>
    </message>
    <message>
        <source>SS12:Auxiliaries HB2</source>
        <translation>SS12:Auxiliaries HB2</translation>
    </message>
    <message>
        <source>SS13:Cab 1</source>
        <translation>SS13:Cab 1</translation>
    </message>
    <message>
        <source>SS14:Cab 2</source>
        <translation>SS14:Cab 2</translation>
    </message>
    <message>
        <source>SS15:Fire detection</source>
        <translation>SS15:Fire detection</translation>
    </message>
    <message>
        <source>SS16:Speedometer</source>
        <translation>SS16:Speedometer</translation>
    </message>
    <message>
        <source>SS17:Processor FLG1</source>
        <translation>SS17:Processor FLG1</translation>
    </message>
    <message>
        <source>SS18:Processor FLG2</source>
        <translation>SS18:Processor FLG2</translation>
    </message>
    <message>
        <source>SS19:Trainbus</source>
        <translation>SS19:Trainbus</translation>
    </message>
    <message>
        <source>Information 001</source>
        <translation>Information 001</translation>
    </message>
    <message>
        <source>SELF HOLD MODE ACTIVE</source>
        <translation>SELF HOLD MODE ACTIVE</translation>
    </message>
    <message>
        <source>After 10 min MCE will switch off</source>
        <translation>After 10 min MCE will switch off</translation>
    </message>
    <message>
        <source>Information 002</source>
        <translation>Information 002</translation>
    </message>
    <message>
        <source>MORE THAN ONE CAB ACTIVE</source>
        <translation>MORE THAN ONE CAB ACTIVE</translation>
    </message>
    <message>
        <source>Deactivate non driving cab</source>
        <translation>Deactivate non driving cab</translation>
    </message>
    <message>
        <source>Otherwise after 10 min MCE switches off</source>
        <translation>Otherwise after 10 min MCE switches off</translation>
    </message>
    <message>
        <source>Information 003</source>
        <translation>Information 003</translation>
    </message>
    <message>
        <source>TRACTION MAY NOT BE AVAILABLE ON</source>
        <translation>TRACTION MAY NOT BE AVAILABLE ON</translation>
    </message>
    <message>
        <source>THIS LOCO OR ON THE SLAVE LOCO</source>
        <translation>THIS LOCO OR ON THE SLAVE LOCO</translation>
    </message>
    <message>
        <source>Bring throttle to 0 pos. then set again</source>
        <translation>Bring throttle to 0 pos. then set again</translation>
    </message>
    <message>
        <source>Information 004</source>
        <translation>Information 004</translation>
    </message>
    <message>
        <source>TRAIN CONFIGURATION RUNNING</source>
        <translation>TRAIN CONFIGURATION RUNNING</translation>
    </message>
    <message>
        <source>Please wait</source>
        <translation>Please wait</translation>
    </message>
    <message>
        <source>Information 005</source>
        <translation>Information 005</translation>
    </message>
    <message>
        <source>FULL TE/BE RESTORED</source>
        <translation>FULL TE/BE RESTORED</translation>
    </message>
    <message>
        <source>Information 006</source>
        <translation>Information 006</translation>
    </message>
    <message>
        <source>PANTO RAISING</source>
        <translation>PANTO RAISING</translation>
    </message>
    <message>
        <source>Energy saving mode activated</source>
        <translation>Energy saving mode activated</translation>
    </message>
    <message>
        <source>MAIN POWER ISOLATED; VCB inhibited</source>
        <translation>MAIN POWER ISOLATED; VCB inhibited</translation>
    </message>
    <message>
        <source>Loco is dead</source>
        <translation>Loco is dead</translation>
    </message>
    <message>
        <source>SS02:Traction bogie 1</source>
        <translation>SS02:Traction bogie 1</translation>
    </message>
    <message>
        <source>BOGIE 1 ISOLATED</source>
        <translation>BOGIE 1 ISOLATED</translation>
    </message>
    <message>
        <source>Traction with bogie 2 only</source>
        <translation>Traction with bogie 2 only</translation>
    </message>
    <message>
        <source>SS03:Traction bogie 2</source>
        <translation>SS03:Traction bogie 2</translation>
    </message>
    <message>
        <source>BOGIE 2 ISOLATED</source>
        <translation>BOGIE 2 ISOLATED</translation>
    </message>
    <message>
        <source>Traction with bogie 1 only</source>
        <translation>Traction with bogie 1 only</translation>
    </message>
    <message>
        <source>HARMONIC FILTER ISOLATED</source>
        <translation>HARMONIC FILTER ISOLATED</translation>
    </message>
    <message>
        <source>TE/BE reduced</source>
        <translation>TE/BE reduced</translation>
    </message>
    <message>
        <source>Not used</source>
        <translation>Not used</translation>
    </message>
    <message>
        <source>SS06:Aux. converter 1</source>
        <translation>SS06:Aux. converter 1</translation>
    </message>
    <message>
        <source>AUXILIARY CONVERTER 1 ISOLATED</source>
        <translation>AUXILIARY CONVERTER 1 ISOLATED</translation>
    </message>
    <message>
        <source>Aux. converters 2 and 3 in service</source>
        <translation>Aux. converters 2 and 3 in service</translation>
    </message>
    <message>
        <source>SS07:Aux. converter 2</source>
        <translation>SS07:Aux. converter 2</translation>
    </message>
    <message>
        <source>AUXILIARY CONVERTER 2 ISOLATED</source>
        <translation>AUXILIARY CONVERTER 2 ISOLATED</translation>
    </message>
    <message>
        <source>Aux. converters 1 and 3 in service</source>
        <translation>Aux. converters 1 and 3 in service</translation>
    </message>
    <message>
        <source>SS08:Aux. converter 3</source>
        <translation>SS08:Aux. converter 3</translation>
    </message>
    <message>
        <source>AUXILIARY CONVERTER 3 ISOLATED</source>
        <translation>AUXILIARY CONVERTER 3 ISOLATED</translation>
    </message>
    <message>
        <source>Aux. converters 1 and 2 in service</source>
        <translation>Aux. converters 1 and 2 in service</translation>
    </message>
    <message>
        <source>CAB 1 ISOLATED</source>
        <translation>CAB 1 ISOLATED</translation>
    </message>
    <message>
        <source>Drive from cab 2</source>
        <translation>Drive from cab 2</translation>
    </message>
    <message>
        <source>CAB 2 ISOLATED</source>
        <translation>CAB 2 ISOLATED</translation>
    </message>
    <message>
        <source>Drive from cab 1</source>
        <translation>Drive from cab 1</translation>
    </message>
    <message>
        <source>FLG1 ISOLATED</source>
        <translation>FLG1 ISOLATED</translation>
    </message>
    <message>
        <source>Loco runs on processor FLG2</source>
        <translation>Loco runs on processor FLG2</translation>
    </message>
    <message>
        <source>FLG2 ISOLATED</source>
        <translation>FLG2 ISOLATED</translation>
    </message>
    <message>
        <source>Loco runs on processor FLG1</source>
        <translation>Loco runs on processor FLG1</translation>
    </message>
    <message>
        <source>TRAINBUS ISOLATED</source>
        <translation>TRAINBUS ISOLATED</translation>
    </message>
    <message>
        <source>No multiple unit operation</source>
        <translation>No multiple unit operation</translation>
    </message>
    <message>
        <source>SS01:Main Power</source>
        <translation>SS01:Main Power</translation>
    </message>
    <message>
        <source>VCB STUCK IN ON POSITION</source>
        <translation>VCB STUCK IN ON POSITION</translation>
    </message>
    <message>
        <source>VCB cannot be opened</source>
        <translation>VCB cannot be opened</translation>
    </message>
    <message>
        <source>Lower the panto F0101P1</source>
        <translation>Lower the panto F0101P1</translation>
    </message>
    <message>
        <source>VCB STUCK IN OFF POSITION</source>
        <translation>VCB STUCK IN OFF POSITION</translation>
    </message>
    <message>
        <source>VCB cannot be closed</source>
        <translation>VCB cannot be closed</translation>
    </message>
    <message>
        <source>Switch electronics OFF/ON F0102P1</source>
        <translation>Switch electronics OFF/ON F0102P1</translation>
    </message>
    <message>
        <source>LOW PRESSURE PANTO/FAULTY PANTO</source>
        <translation>LOW PRESSURE PANTO/FAULTY PANTO</translation>
    </message>
    <message>
        <source>Panto lowered, VCB open</source>
        <translation>Panto lowered, VCB open</translation>
    </message>
    <message>
        <source>Raise the other panto F0103P1</source>
        <translation>Raise the other panto F0103P1</translation>
    </message>
    <message>
        <source>CATENARY VOLTAGE OUT OF LIMITS</source>
        <translation>CATENARY VOLTAGE OUT OF LIMITS</translation>
    </message>
    <message>
        <source>VCB trip</source>
        <translation>VCB trip</translation>
    </message>
    <message>
        <source>Close the VCB again F0104P1</source>
        <translation>Close the VCB again F0104P1</translation>
    </message>
    <message>
        <source>TRANSFORMER OIL TEMP. OR PRESSURE NOT OK</source>
        <translation>TRANSFORMER OIL TEMP. OR PRESSURE NOT OK</translation>
    </message>
    <message>
        <source>TE/BE reduction or VCB trip</source>
        <translation>TE/BE reduction or VCB trip</translation>
    </message>
    <message>
        <source>Try to close the VCB if open F0105P1</source>
        <translation>Try to close the VCB if open F0105P1</translation>
    </message>
    <message>
        <source>FILTER ON/OFF CONTACTOR STUCK ON</source>
        <translation>FILTER ON/OFF CONTACTOR STUCK ON</translation>
    </message>
    <message>
        <source>Switch electronics OFF/ON F0106P1</source>
        <translation>Switch electronics OFF/ON F0106P1</translation>
    </message>
    <message>
        <source>PRECHARGE OR MAIN CONTACTOR STUCK ON</source>
        <translation>PRECHARGE OR MAIN CONTACTOR STUCK ON</translation>
    </message>
    <message>
        <source>Switch electronics OFF/ON F0107P1</source>
        <translation>Switch electronics OFF/ON F0107P1</translation>
    </message>
    <message>
        <source>PRIMARY OVERCURRENT</source>
        <translation>PRIMARY OVERCURRENT</translation>
    </message>
    <message>
        <source>Close the VCB again F0108P1</source>
        <translation>Close the VCB again F0108P1</translation>
    </message>
    <message>
        <source>AUXILIARY WINDING OVERCURRENT</source>
        <translation>AUXILIARY WINDING OVERCURRENT</translation>
    </message>
    <message>
        <source>Close the VCB again F0109P1</source>
        <translation>Close the VCB again F0109P1</translation>
    </message>
    <message>
        <source>FATAL ERROR IN MAIN CIRCUIT</source>
        <translation>FATAL ERROR IN MAIN CIRCUIT</translation>
    </message>
    <message>
        <source>VCB trip, loco is dead</source>
        <translation>VCB trip, loco is dead</translation>
    </message>
    <message>
        <source>Ask for relief loco F0110P1</source>
        <translation>Ask for relief loco F0110P1</translation>
    </message>
    <message>
        <source>SS02:Traction Bogie 1</source>
        <translation>SS02:Traction Bogie 1</translation>
    </message>
    <message>
        <source>DISTURBANCE IN CONVERTER 1</source>
        <translation>DISTURBANCE IN CONVERTER 1</translation>
    </message>
    <message>
        <source>Bogie 1 out of service</source>
        <translation>Bogie 1 out of service</translation>
    </message>
    <message>
        <source>Switch electronics OFF/ON F0201P1</source>
        <translation>Switch electronics OFF/ON F0201P1</translation>
    </message>
    <message>
        <source>CONVERTER CONTACTOR STUCK OFF</source>
        <translation>CONVERTER CONTACTOR STUCK OFF</translation>
    </message>
    <message>
        <source>Switch electronics OFF/ON F0202P1</source>
        <translation>Switch electronics OFF/ON F0202P1</translation>
    </message>
    <message>
        <source>not used</source>
        <translation>not used</translation>
    </message>
    <message>
        <source>F0203P1</source>
        <translation>F0203P1</translation>
    </message>
    <message>
        <source>F0204P1</source>
        <translation>F0204P1</translation>
    </message>
    <message>
        <source>CONVERTER 1 COOLANT TEMPERATURE TOO HIGH</source>
        <translation>CONVERTER 1 COOLANT TEMPERATURE TOO HIGH</translation>
    </message>
    <message>
        <source>Check the oil cooler blower F0205P1</source>
        <translation>Check the oil cooler blower F0205P1</translation>
    </message>
    <message>
        <source>CONVERTER 1 COOLANT PRESSURE NOT OK</source>
        <translation>CONVERTER 1 COOLANT PRESSURE NOT OK</translation>
    </message>
    <message>
        <source>Check the converter oil pump F0206P1</source>
        <translation>Check the converter oil pump F0206P1</translation>
    </message>
    <message>
        <source>TRACTION MOTOR TEMPERATURE TOO HIGH</source>
        <translation>TRACTION MOTOR TEMPERATURE TOO HIGH</translation>
    </message>
    <message>
        <source>TE/BE reduction</source>
        <translation>TE/BE reduction</translation>
    </message>
    <message>
        <source>Check the TM blower F0207P1</source>
        <translation>Check the TM blower F0207P1</translation>
    </message>
    <message>
        <source>F0208P1</source>
        <translation>F0208P1</translation>
    </message>
    <message>
        <source>SS03:Traction Bogie 2</source>
        <translation>SS03:Traction Bogie 2</translation>
    </message>
    <message>
        <source>DISTURBANCE IN CONVERTER 2</source>
        <translation>DISTURBANCE IN CONVERTER 2</translation>
    </message>
    <message>
        <source>Bogie 2 out of service</source>
        <translation>Bogie 2 out of service</translation>
    </message>
    <message>
        <source>Switch electronics OFF/ON F0301P1</source>
        <translation>Switch electronics OFF/ON F0301P1</translation>
    </message>
    <message>
        <source>Switch electronics OFF/ON F0302P1</source>
        <translation>Switch electronics OFF/ON F0302P1</translation>
    </message>
    <message>
        <source>F0304P1</source>
        <translation>F0304P1</translation>
    </message>
    <message>
        <source>CONVERTER 2 COOLANT TEMPERATURE TOO HIGH</source>
        <translation>CONVERTER 2 COOLANT TEMPERATURE TOO HIGH</translation>
    </message>
    <message>
        <source>Check the oil cooler blower F0305P1</source>
        <translation>Check the oil cooler blower F0305P1</translation>
    </message>
    <message>
        <source>CONVERTER 2 COOLANT PRESSURE NOT OK</source>
        <translation>CONVERTER 2 COOLANT PRESSURE NOT OK</translation>
    </message>
    <message>
        <source>Check the converter oil pump F0306P1</source>
        <translation>Check the converter oil pump F0306P1</translation>
    </message>
    <message>
        <source>F0307P1</source>
        <translation>F0307P1</translation>
    </message>
    <message>
        <source>F0308P1</source>
        <translation>F0308P1</translation>
    </message>
    <message>
        <source>SS04:Harmonic Filter</source>
        <translation>SS04:Harmonic Filter</translation>
    </message>
    <message>
        <source>HARMONIC FILTER CURRENT TOO HIGH</source>
        <translation>HARMONIC FILTER CURRENT TOO HIGH</translation>
    </message>
    <message>
        <source>Filter out of service</source>
        <translation>Filter out of service</translation>
    </message>
    <message>
        <source>TE/BE reduced F0401P1</source>
        <translation>TE/BE reduced F0401P1</translation>
    </message>
    <message>
        <source>HARM. FILTER CONTACTOR(S) STUCK OFF/ON</source>
        <translation>HARM. FILTER CONTACTOR(S) STUCK OFF/ON</translation>
    </message>
    <message>
        <source>Close the VCB again F0402P1</source>
        <translation>Close the VCB again F0402P1</translation>
    </message>
    <message>
        <source>FILTER DISCHARGE RESISTOR TOO HOT</source>
        <translation>FILTER DISCHARGE RESISTOR TOO HOT</translation>
    </message>
    <message>
        <source>TE/BE reduced F0404P1</source>
        <translation>TE/BE reduced F0404P1</translation>
    </message>
    <message>
        <source>EARTH FAULT IN HOTEL LOAD CIRCUIT</source>
        <translation>EARTH FAULT IN HOTEL LOAD CIRCUIT</translation>
    </message>
    <message>
        <source>Hotel load switched off</source>
        <translation>Hotel load switched off</translation>
    </message>
    <message>
        <source>Inform TLC F0503P1</source>
        <translation>Inform TLC F0503P1</translation>
    </message>
    <message>
        <source>OVERCURRENT IN HOTEL LOAD CIRCUIT</source>
        <translation>OVERCURRENT IN HOTEL LOAD CIRCUIT</translation>
    </message>
    <message>
        <source>Inform TLC F0504P1</source>
        <translation>Inform TLC F0504P1</translation>
    </message>
    <message>
        <source>SS06:Aux.converter 1</source>
        <translation>SS06:Aux.converter 1</translation>
    </message>
    <message>
        <source>DISTURBANCE IN PROCESSOR AUX1</source>
        <translation>DISTURBANCE IN PROCESSOR AUX1</translation>
    </message>
    <message>
        <source>Aux. converter 1 out of service</source>
        <translation>Aux. converter 1 out of service</translation>
    </message>
    <message>
        <source>Switch electronics OFF/ON F0601P1</source>
        <translation>Switch electronics OFF/ON F0601P1</translation>
    </message>
    <message>
        <source>FAULT IN AUXILIARY CONVERTER 1</source>
        <translation>FAULT IN AUXILIARY CONVERTER 1</translation>
    </message>
    <message>
        <source>Aux. converters 2, 3 take over F0602P1</source>
        <translation>Aux. converters 2, 3 take over F0602P1</translation>
    </message>
    <message>
        <source>CONTACTOR FAULT IN AUX1 or HB1</source>
        <translation>CONTACTOR FAULT IN AUX1 or HB1</translation>
    </message>
    <message>
        <source>Check the MCBs in HB1 F0603P1</source>
        <translation>Check the MCBs in HB1 F0603P1</translation>
    </message>
    <message>
        <source>F0604P1</source>
        <translation>F0604P1</translation>
    </message>
    <message>
        <source>SS07:Aux.converter 2</source>
        <translation>SS07:Aux.converter 2</translation>
    </message>
    <message>
        <source>DISTURBANCE IN PROCESSOR AUX2</source>
        <translation>DISTURBANCE IN PROCESSOR AUX2</translation>
    </message>
    <message>
        <source>Aux. converter 2 out of service</source>
        <translation>Aux. converter 2 out of service</translation>
    </message>
    <message>
        <source>Switch electronics OFF/ON F0701P1</source>
        <translation>Switch electronics OFF/ON F0701P1</translation>
    </message>
    <message>
        <source>FAULT IN AUXILIARY CONVERTER 2</source>
        <translation>FAULT IN AUXILIARY CONVERTER 2</translation>
    </message>
    <message>
        <source>Aux. converters 1, 3 take over F0702P1</source>
        <translation>Aux. converters 1, 3 take over F0702P1</translation>
    </message>
    <message>
        <source>CONTACTOR FAULT IN AUX.CONV. BOX2 or HB2</source>
        <translation>CONTACTOR FAULT IN AUX.CONV. BOX2 or HB2</translation>
    </message>
    <message>
        <source>Check the MCBs in HB2 F0703P1</source>
        <translation>Check the MCBs in HB2 F0703P1</translation>
    </message>
    <message>
        <source>F0704P1</source>
        <translation>F0704P1</translation>
    </message>
    <message>
        <source>SS08:Aux.converter 3</source>
        <translation>SS08:Aux.converter 3</translation>
    </message>
    <message>
        <source>DISTURBANCE IN PROCESSOR AUX3</source>
        <translation>DISTURBANCE IN PROCESSOR AUX3</translation>
    </message>
    <message>
        <source>Aux. converter 3 out of service</source>
        <translation>Aux. converter 3 out of service</translation>
    </message>
    <message>
        <source>Switch electronics OFF/ON F0801P1</source>
        <translation>Switch electronics OFF/ON F0801P1</translation>
    </message>
    <message>
        <source>FAULT IN AUXILIARY CONVERTER 3</source>
        <translation>FAULT IN AUXILIARY CONVERTER 3</translation>
    </message>
    <message>
        <source>Aux. converters 1, 2 take over F0802P1</source>
        <translation>Aux. converters 1, 2 take over F0802P1</translation>
    </message>
    <message>
        <source>CONTACTOR FAULT IN AUX.CONVERTER BOX 3</source>
        <translation>CONTACTOR FAULT IN AUX.CONVERTER BOX 3</translation>
    </message>
    <message>
        <source>Check the MCBs in HB2 F0803P1</source>
        <translation>Check the MCBs in HB2 F0803P1</translation>
    </message>
    <message>
        <source>SS09:Battery System</source>
        <translation>SS09:Battery System</translation>
    </message>
    <message>
        <source>BATTERY VOLTAGE TOO LOW</source>
        <translation>BATTERY VOLTAGE TOO LOW</translation>
    </message>
    <message>
        <source>Electronics may switch off</source>
        <translation>Electronics may switch off</translation>
    </message>
    <message>
        <source>Check the battery charger F0901P1</source>
        <translation>Check the battery charger F0901P1</translation>
    </message>
    <message>
        <source>LOW BATTERY VOLTAGE</source>
        <translation>LOW BATTERY VOLTAGE</translation>
    </message>
    <message>
        <source>Battery is not charged</source>
        <translation>Battery is not charged</translation>
    </message>
    <message>
        <source>Check the battery charger F0902P1</source>
        <translation>Check the battery charger F0902P1</translation>
    </message>
    <message>
        <source>PAN LOWERED LONGER THAN 10 MINUTES</source>
        <translation>PAN LOWERED LONGER THAN 10 MINUTES</translation>
    </message>
    <message>
        <source>Battery is discharging</source>
        <translation>Battery is discharging</translation>
    </message>
    <message>
        <source>Raise the panto F0903P1</source>
        <translation>Raise the panto F0903P1</translation>
    </message>
    <message>
        <source>SS10:Brake System</source>
        <translation>SS10:Brake System</translation>
    </message>
    <message>
        <source>FAULT IN BRAKE ELECTRONICS</source>
        <translation>FAULT IN BRAKE ELECTRONICS</translation>
    </message>
    <message>
        <source>Emergency brake applied</source>
        <translation>Emergency brake applied</translation>
    </message>
    <message>
        <source>Stop and inform TLC F1001P1</source>
        <translation>Stop and inform TLC F1001P1</translation>
    </message>
    <message>
        <source>LOW PRESSURE MAIN RESERVOIR</source>
        <translation>LOW PRESSURE MAIN RESERVOIR</translation>
    </message>
    <message>
        <source>Traction not possible</source>
        <translation>Traction not possible</translation>
    </message>
    <message>
        <source>Check the compressors F1002P1</source>
        <translation>Check the compressors F1002P1</translation>
    </message>
    <message>
        <source>VIGILANCE EMERGENCY BRAKE APPLICATION</source>
        <translation>VIGILANCE EMERGENCY BRAKE APPLICATION</translation>
    </message>
    <message>
        <source>Train stops</source>
        <translation>Train stops</translation>
    </message>
    <message>
        <source>Acknowledge vigilance F1003P1</source>
        <translation>Acknowledge vigilance F1003P1</translation>
    </message>
    <message>
        <source>WRONG CONFIGURATION BRAKE SYSTEM</source>
        <translation>WRONG CONFIGURATION BRAKE SYSTEM</translation>
    </message>
    <message>
        <source>Check the brake panel cocks F1004P1</source>
        <translation>Check the brake panel cocks F1004P1</translation>
    </message>
    <message>
        <source>TRACTION WITH AUTO BRAKES NOT ALLOWED</source>
        <translation>TRACTION WITH AUTO BRAKES NOT ALLOWED</translation>
    </message>
    <message>
        <source>Traction cut off</source>
        <translation>Traction cut off</translation>
    </message>
    <message>
        <source>Release the auto brakes F1005P1</source>
        <translation>Release the auto brakes F1005P1</translation>
    </message>
    <message>
        <source>TRACTION WITH PARKING BRAKES NOT ALLOWED</source>
        <translation>TRACTION WITH PARKING BRAKES NOT ALLOWED</translation>
    </message>
    <message>
        <source>Release the parking brakes F1006P1</source>
        <translation>Release the parking brakes F1006P1</translation>
    </message>
    <message>
        <source>REGENERATIVE BRAKE FAILURE</source>
        <translation>REGENERATIVE BRAKE FAILURE</translation>
    </message>
    <message>
        <source>No electric brake</source>
        <translation>No electric brake</translation>
    </message>
    <message>
        <source>Use the pneumatic brakes F1007P1</source>
        <translation>Use the pneumatic brakes F1007P1</translation>
    </message>
    <message>
        <source>EMERGENCY STOP; SHUTDOWN ON THE LOCO</source>
        <translation>EMERGENCY STOP; SHUTDOWN ON THE LOCO</translation>
    </message>
    <message>
        <source>VCB open, emergency brake</source>
        <translation>VCB open, emergency brake</translation>
    </message>
    <message>
        <source>Stop and inform TLC F1008P1</source>
        <translation>Stop and inform TLC F1008P1</translation>
    </message>
    <message>
        <source>TRACTION NOT ALLOWED WITH APPLIED BRAKES</source>
        <translation>TRACTION NOT ALLOWED WITH APPLIED BRAKES</translation>
    </message>
    <message>
        <source>Release the brakes F1009P1</source>
        <translation>Release the brakes F1009P1</translation>
    </message>
    <message>
        <source>EMG EXHAUST COCK CLOSED, NO TRACTION</source>
        <translation>EMG EXHAUST COCK CLOSED, NO TRACTION</translation>
    </message>
    <message>
        <source>Open the EMG exhaust cock F1010P1</source>
        <translation>Open the EMG exhaust cock F1010P1</translation>
    </message>
    <message>
        <source>DISTURBANCE IN PROC. HBB!</source>
        <translation>DISTURBANCE IN PROC. HBB!</translation>
    </message>
    <message>
        <source>Cab 1 functions disturbed</source>
        <translation>Cab 1 functions disturbed</translation>
    </message>
    <message>
        <source>Switch electronics OFF/ON F1301P1</source>
        <translation>Switch electronics OFF/ON F1301P1</translation>
    </message>
    <message>
        <source>DISTURBANCE IN PROC. STB1</source>
        <translation>DISTURBANCE IN PROC. STB1</translation>
    </message>
    <message>
        <source>Switch electronics OFF/ON F1302P1</source>
        <translation>Switch electronics OFF/ON F1302P1</translation>
    </message>
    <message>
        <source>REVERSER DEFECTIVE</source>
        <translation>REVERSER DEFECTIVE</translation>
    </message>
    <message>
        <source>No traction from cab 1</source>
        <translation>No traction from cab 1</translation>
    </message>
    <message>
        <source>Drive from cab 2 F1303P1</source>
        <translation>Drive from cab 2 F1303P1</translation>
    </message>
    <message>
        <source>STB1 RIOM EXTENSION FAULT</source>
        <translation>STB1 RIOM EXTENSION FAULT</translation>
    </message>
    <message>
        <source>Switch electronics OFF/ON F1304P1</source>
        <translation>Switch electronics OFF/ON F1304P1</translation>
    </message>
    <message>
        <source>HBB! RIOM EXTENSION FAULT</source>
        <translation>HBB! RIOM EXTENSION FAULT</translation>
    </message>
    <message>
        <source>Switch electronics OFF/ON F1305P1</source>
        <translation>Switch electronics OFF/ON F1305P1</translation>
    </message>
    <message>
        <source>DISTURBANCE IN PROC. HBB2</source>
        <translation>DISTURBANCE IN PROC. HBB2</translation>
    </message>
    <message>
        <source>Cab 2 functions disturbed</source>
        <translation>Cab 2 functions disturbed</translation>
    </message>
    <message>
        <source>Switch electronics OFF/ON F1401P1</source>
        <translation>Switch electronics OFF/ON F1401P1</translation>
    </message>
    <message>
        <source>DISTURBANCE IN PROC. STB2</source>
        <translation>DISTURBANCE IN PROC. STB2</translation>
    </message>
    <message>
        <source>Switch electronics OFF/ON F1402P1</source>
        <translation>Switch electronics OFF/ON F1402P1</translation>
    </message>
    <message>
        <source>No traction from cab 2</source>
        <translation>No traction from cab 2</translation>
    </message>
    <message>
        <source>Drive from cab 1 F1403P1</source>
        <translation>Drive from cab 1 F1403P1</translation>
    </message>
    <message>
        <source>STB2 RIOM EXTENSION FAULT</source>
        <translation>STB2 RIOM EXTENSION FAULT</translation>
    </message>
    <message>
        <source>Switch electronics OFF/ON F1404P1</source>
        <translation>Switch electronics OFF/ON F1404P1</translation>
    </message>
    <message>
        <source>HBB2 RIOM EXTENSION FAULT</source>
        <translation>HBB2 RIOM EXTENSION FAULT</translation>
    </message>
    <message>
        <source>Switch electronics OFF/ON F1405P1</source>
        <translation>Switch electronics OFF/ON F1405P1</translation>
    </message>
    <message>
        <source>SS15:Fire Detection</source>
        <translation>SS15:Fire Detection</translation>
    </message>
    <message>
        <source>FIRE IN MACHINE ROOM</source>
        <translation>FIRE IN MACHINE ROOM</translation>
    </message>
    <message>
        <source>Stop the train at once</source>
        <translation>Stop the train at once</translation>
    </message>
    <message>
        <source>Check the machine room F1501P1</source>
        <translation>Check the machine room F1501P1</translation>
    </message>
    <message>
        <source>SS16 : Speedometer</source>
        <translation>SS16 : Speedometer</translation>
    </message>
    <message>
        <source>SPEED LIMIT EXCEEDED</source>
        <translation>SPEED LIMIT EXCEEDED</translation>
    </message>
    <message>
        <source>Reduce the speed F1601P1</source>
        <translation>Reduce the speed F1601P1</translation>
    </message>
    <message>
        <source>SS17 : Processor FLG1</source>
        <translation>SS17 : Processor FLG1</translation>
    </message>
    <message>
        <source>DISTURBANCE IN PROCESSOR FLG1</source>
        <translation>DISTURBANCE IN PROCESSOR FLG1</translation>
    </message>
    <message>
        <source>Loco runs on FLG2</source>
        <translation>Loco runs on FLG2</translation>
    </message>
    <message>
        <source>Switch electronics OFF/ON F1701P1</source>
        <translation>Switch electronics OFF/ON F1701P1</translation>
    </message>
    <message>
        <source>SOFTWARE MISMATCH</source>
        <translation>SOFTWARE MISMATCH</translation>
    </message>
    <message>
        <source>Inform the maintenance staff F1702P1</source>
        <translation>Inform the maintenance staff F1702P1</translation>
    </message>
    <message>
        <source>FAULT IN ANGLE TRANSMITTER OF THROTTLE</source>
        <translation>FAULT IN ANGLE TRANSMITTER OF THROTTLE</translation>
    </message>
    <message>
        <source>No traction from this cab</source>
        <translation>No traction from this cab</translation>
    </message>
    <message>
        <source>Drive from the other cab F1703P1</source>
        <translation>Drive from the other cab F1703P1</translation>
    </message>
    <message>
        <source>SIMULATION SWITCH POSITION NOT MATCHING</source>
        <translation>SIMULATION SWITCH POSITION NOT MATCHING</translation>
    </message>
    <message>
        <source>Check the simulation switch F1704P1</source>
        <translation>Check the simulation switch F1704P1</translation>
    </message>
    <message>
        <source>Mal operation of Master control</source>
        <translation>Mal operation of Master control</translation>
    </message>
    <message>
        <source>Bring throttle to 0 F1705P1</source>
        <translation>Bring throttle to 0 F1705P1</translation>
    </message>
    <message>
        <source>SS18 : Processor FLG2</source>
        <translation>SS18 : Processor FLG2</translation>
    </message>
    <message>
        <source>DISTURBANCE IN PROCESSOR FLG2</source>
        <translation>DISTURBANCE IN PROCESSOR FLG2</translation>
    </message>
    <message>
        <source>Loco runs on FLG1</source>
        <translation>Loco runs on FLG1</translation>
    </message>
    <message>
        <source>Switch electronics OFF/ON F1801P1</source>
        <translation>Switch electronics OFF/ON F1801P1</translation>
    </message>
    <message>
        <source>Inform the maintenance staff F1802P1</source>
        <translation>Inform the maintenance staff F1802P1</translation>
    </message>
    <message>
        <source>Drive from the other cab F1803P1</source>
        <translation>Drive from the other cab F1803P1</translation>
    </message>
    <message>
        <source>Check the simulation switch F1804P1</source>
        <translation>Check the simulation switch F1804P1</translation>
    </message>
    <message>
        <source>Bring throttle to 0 F1805P1</source>
        <translation>Bring throttle to 0 F1805P1</translation>
    </message>
    <message>
        <source>SS19 : Train Bus</source>
        <translation>SS19 : Train Bus</translation>
    </message>
    <message>
        <source>COMMUNICATION DISTURBANCE</source>
        <translation>COMMUNICATION DISTURBANCE</translation>
    </message>
    <message>
        <source>Check the train bus cables F1901P1</source>
        <translation>Check the train bus cables F1901P1</translation>
    </message>
    <message>
        <source>OVERTEMPERATURE CONTROL ELECTRONICS</source>
        <translation>OVERTEMPERATURE CONTROL ELECTRONICS</translation>
    </message>
    <message>
        <source>TE/BE will be reduced</source>
        <translation>TE/BE will be reduced</translation>
    </message>
    <message>
        <source>Check the cubicle blowers F0101P2</source>
        <translation>Check the cubicle blowers F0101P2</translation>
    </message>
    <message>
        <source>TRANSFORMER OIL PRESSURE NOT OK</source>
        <translation>TRANSFORMER OIL PRESSURE NOT OK</translation>
    </message>
    <message>
        <source>Any oil pump circuit not working</source>
        <translation>Any oil pump circuit not working</translation>
    </message>
    <message>
        <source>TE/BE will be reduced F0102P2</source>
        <translation>TE/BE will be reduced F0102P2</translation>
    </message>
    <message>
        <source>EARTH FAULT AUX.WINDING CIRCUIT</source>
        <translation>EARTH FAULT AUX.WINDING CIRCUIT</translation>
    </message>
    <message>
        <source>Aux. supply may be disturbed</source>
        <translation>Aux. supply may be disturbed</translation>
    </message>
    <message>
        <source>Inform the maintenance staff F0103P2</source>
        <translation>Inform the maintenance staff F0103P2</translation>
    </message>
    <message>
        <source>LOW FREQUENCY CATENARY VOLTAGE</source>
        <translation>LOW FREQUENCY CATENARY VOLTAGE</translation>
    </message>
    <message>
        <source>Continue with caution F0104P2</source>
        <translation>Continue with caution F0104P2</translation>
    </message>
    <message>
        <source>HIGH FREQUENCY CATENARY VOLTAGE</source>
        <translation>HIGH FREQUENCY CATENARY VOLTAGE</translation>
    </message>
    <message>
        <source>Continue with caution F0105P2</source>
        <translation>Continue with caution F0105P2</translation>
    </message>
    <message>
        <source>AUX.CAPBURTOR MACH.RM. BLOW.MOT. NOT OFF</source>
        <translation>AUX.CAPBURTOR MACH.RM. BLOW.MOT. NOT OFF</translation>
    </message>
    <message>
        <source>Blower keeps running</source>
        <translation>Blower keeps running</translation>
    </message>
    <message>
        <source>Check the MCB of the blower F0106P2</source>
        <translation>Check the MCB of the blower F0106P2</translation>
    </message>
    <message>
        <source>DEMANDED SPEED CAN NOT BE ACHIEVED</source>
        <translation>DEMANDED SPEED CAN NOT BE ACHIEVED</translation>
    </message>
    <message>
        <source>Speed set not reached</source>
        <translation>Speed set not reached</translation>
    </message>
    <message>
        <source>Continue with caution F0107P2</source>
        <translation>Continue with caution F0107P2</translation>
    </message>
    <message>
        <source>EARTH FAULT IN CONVERTER 1</source>
        <translation>EARTH FAULT IN CONVERTER 1</translation>
    </message>
    <message>
        <source>Bogie 1 may be isolated</source>
        <translation>Bogie 1 may be isolated</translation>
    </message>
    <message>
        <source>Inform the maintenance staff F0201P2</source>
        <translation>Inform the maintenance staff F0201P2</translation>
    </message>
    <message>
        <source>TRACTION MOTOR OVERSPEED</source>
        <translation>TRACTION MOTOR OVERSPEED</translation>
    </message>
    <message>
        <source>TE of bogie 1 reduced</source>
        <translation>TE of bogie 1 reduced</translation>
    </message>
    <message>
        <source>Reduce the throttle F0202P2</source>
        <translation>Reduce the throttle F0202P2</translation>
    </message>
    <message>
        <source>SCR RESISTANCE TOO HOT IN CONVERTER 1</source>
        <translation>SCR RESISTANCE TOO HOT IN CONVERTER 1</translation>
    </message>
    <message>
        <source>BE of bogie 1 reduced</source>
        <translation>BE of bogie 1 reduced</translation>
    </message>
    <message>
        <source>Use the pneumatic brakes F0203P2</source>
        <translation>Use the pneumatic brakes F0203P2</translation>
    </message>
    <message>
        <source>FAULTY MOTOR TEMPERATURE SENSORS</source>
        <translation>FAULTY MOTOR TEMPERATURE SENSORS</translation>
    </message>
    <message>
        <source>Inform the maintenance staff F0204P2</source>
        <translation>Inform the maintenance staff F0204P2</translation>
    </message>
    <message>
        <source>EQUIPMENT TEMPERATURE HIGH</source>
        <translation>EQUIPMENT TEMPERATURE HIGH</translation>
    </message>
    <message>
        <source>Check the blowers F0205P2</source>
        <translation>Check the blowers F0205P2</translation>
    </message>
    <message>
        <source>SCR-BOGIE1 ISOLATED</source>
        <translation>SCR-BOGIE1 ISOLATED</translation>
    </message>
    <message>
        <source>Use the pneumatic brakes F0206P2</source>
        <translation>Use the pneumatic brakes F0206P2</translation>
    </message>
    <message>
        <source>WHEEL SKIDDING AT BOGIE 1</source>
        <translation>WHEEL SKIDDING AT BOGIE 1</translation>
    </message>
    <message>
        <source>Apply sand, reduce the BE F0207P2</source>
        <translation>Apply sand, reduce the BE F0207P2</translation>
    </message>
    <message>
        <source>CT FAILURE IN MC BOGIE1</source>
        <translation>CT FAILURE IN MC BOGIE1</translation>
    </message>
    <message>
        <source>Inform the maintenance staff F0208P2</source>
        <translation>Inform the maintenance staff F0208P2</translation>
    </message>
    <message>
        <source>EARTH FAULT IN CONVERTER 2</source>
        <translation>EARTH FAULT IN CONVERTER 2</translation>
    </message>
    <message>
        <source>Bogie 2 may be isolated</source>
        <translation>Bogie 2 may be isolated</translation>
    </message>
    <message>
        <source>Inform the maintenance staff F0301P2</source>
        <translation>Inform the maintenance staff F0301P2</translation>
    </message>
    <message>
        <source>TE of bogie 2 reduced</source>
        <translation>TE of bogie 2 reduced</translation>
    </message>
    <message>
        <source>Reduce the throttle F0302P2</source>
        <translation>Reduce the throttle F0302P2</translation>
    </message>
    <message>
        <source>SCR RESISTANCE TOO HOT IN CONVERTER 2</source>
        <translation>SCR RESISTANCE TOO HOT IN CONVERTER 2</translation>
    </message>
    <message>
        <source>BE of bogie 2 reduced</source>
        <translation>BE of bogie 2 reduced</translation>
    </message>
    <message>
        <source>Use the pneumatic brakes F0303P2</source>
        <translation>Use the pneumatic brakes F0303P2</translation>
    </message>
    <message>
        <source>Inform the maintenance staff F0304P2</source>
        <translation>Inform the maintenance staff F0304P2</translation>
    </message>
    <message>
        <source>Check the blowers F0305P2</source>
        <translation>Check the blowers F0305P2</translation>
    </message>
    <message>
        <source>SCR-BOGIE2 ISOLATED</source>
        <translation>SCR-BOGIE2 ISOLATED</translation>
    </message>
    <message>
        <source>Use the pneumatic brakes F0306P2</source>
        <translation>Use the pneumatic brakes F0306P2</translation>
    </message>
    <message>
        <source>WHEEL SKIDDING AT BOGIE 2</source>
        <translation>WHEEL SKIDDING AT BOGIE 2</translation>
    </message>
    <message>
        <source>Apply sand, reduce the BE F0307P2</source>
        <translation>Apply sand, reduce the BE F0307P2</translation>
    </message>
    <message>
        <source>CT FAILURE IN MC BOGIE2</source>
        <translation>CT FAILURE IN MC BOGIE2</translation>
    </message>
    <message>
        <source>Inform the maintenance staff F0308P2</source>
        <translation>Inform the maintenance staff F0308P2</translation>
    </message>
    <message>
        <source>FILTER CONTACTOR 8.1 STUCK ON</source>
        <translation>FILTER CONTACTOR 8.1 STUCK ON</translation>
    </message>
    <message>
        <source>Filter stays connected</source>
        <translation>Filter stays connected</translation>
    </message>
    <message>
        <source>Inform the maintenance staff F0401P2</source>
        <translation>Inform the maintenance staff F0401P2</translation>
    </message>
    <message>
        <source>EARTH FAULT HARMONIC FILTER CIRCUIT</source>
        <translation>EARTH FAULT HARMONIC FILTER CIRCUIT</translation>
    </message>
    <message>
        <source>Filter may be isolated</source>
        <translation>Filter may be isolated</translation>
    </message>
    <message>
        <source>Inform the maintenance staff F0402P2</source>
        <translation>Inform the maintenance staff F0402P2</translation>
    </message>
    <message>
        <source>MOTOR1-BOGIE1 ISOLATED</source>
        <translation>MOTOR1-BOGIE1 ISOLATED</translation>
    </message>
    <message>
        <source>Continue with 5 motors F0211P2</source>
        <translation>Continue with 5 motors F0211P2</translation>
    </message>
    <message>
        <source>MOTOR2-BOGIE1 ISOLATED</source>
        <translation>MOTOR2-BOGIE1 ISOLATED</translation>
    </message>
    <message>
        <source>Continue with 5 motors F0212P2</source>
        <translation>Continue with 5 motors F0212P2</translation>
    </message>
    <message>
        <source>MOTOR3-BOGIE1 ISOLATED</source>
        <translation>MOTOR3-BOGIE1 ISOLATED</translation>
    </message>
    <message>
        <source>Continue with 5 motors F0213P2</source>
        <translation>Continue with 5 motors F0213P2</translation>
    </message>
    <message>
        <source>LINE CONVERTER1-BOGIE1 ISOLATED</source>
        <translation>LINE CONVERTER1-BOGIE1 ISOLATED</translation>
    </message>
    <message>
        <source>Continue with caution F0214P2</source>
        <translation>Continue with caution F0214P2</translation>
    </message>
    <message>
        <source>LINE CONVERTER-2 BOGIE1 ISOLATED</source>
        <translation>LINE CONVERTER-2 BOGIE1 ISOLATED</translation>
    </message>
    <message>
        <source>Continue with caution F0215P2</source>
        <translation>Continue with caution F0215P2</translation>
    </message>
    <message>
        <source>DIST. IN CONTROL ELECTRONICS BOGIE1</source>
        <translation>DIST. IN CONTROL ELECTRONICS BOGIE1</translation>
    </message>
    <message>
        <source>Switch electronics OFF/ON F0408P2</source>
        <translation>Switch electronics OFF/ON F0408P2</translation>
    </message>
    <message>
        <source>HOTEL LOAD CONTACTOR STUCK OFF</source>
        <translation>HOTEL LOAD CONTACTOR STUCK OFF</translation>
    </message>
    <message>
        <source>No hotel load supply</source>
        <translation>No hotel load supply</translation>
    </message>
    <message>
        <source>Inform TLC F0501P2</source>
        <translation>Inform TLC F0501P2</translation>
    </message>
    <message>
        <source>HOTEL LOAD CONTACTOR STUCK ON</source>
        <translation>HOTEL LOAD CONTACTOR STUCK ON</translation>
    </message>
    <message>
        <source>Hotel load cannot be cut</source>
        <translation>Hotel load cannot be cut</translation>
    </message>
    <message>
        <source>Inform TLC F0502P2</source>
        <translation>Inform TLC F0502P2</translation>
    </message>
    <message>
        <source>MOTOR1-BOGIE2 ISOLATED</source>
        <translation>MOTOR1-BOGIE2 ISOLATED</translation>
    </message>
    <message>
        <source>Continue with 5 motors F0311P2</source>
        <translation>Continue with 5 motors F0311P2</translation>
    </message>
    <message>
        <source>MOTOR2-BOGIE2 ISOLATED</source>
        <translation>MOTOR2-BOGIE2 ISOLATED</translation>
    </message>
    <message>
        <source>Continue with 5 motors F0312P2</source>
        <translation>Continue with 5 motors F0312P2</translation>
    </message>
    <message>
        <source>MOTOR3-BOGIE2 ISOLATED</source>
        <translation>MOTOR3-BOGIE2 ISOLATED</translation>
    </message>
    <message>
        <source>Continue with 5 motors F0313P2</source>
        <translation>Continue with 5 motors F0313P2</translation>
    </message>
    <message>
        <source>LINE CONVERTER1-BOGIE2 ISOLATED</source>
        <translation>LINE CONVERTER1-BOGIE2 ISOLATED</translation>
    </message>
    <message>
        <source>Continue with caution F0314P2</source>
        <translation>Continue with caution F0314P2</translation>
    </message>
    <message>
        <source>LINE CONVERTER-2 BOGIE2 ISOLATED</source>
        <translation>LINE CONVERTER-2 BOGIE2 ISOLATED</translation>
    </message>
    <message>
        <source>Continue with caution F0315P2</source>
        <translation>Continue with caution F0315P2</translation>
    </message>
    <message>
        <source>DIST. IN CONTROL ELECTRONICS BOGIE2</source>
        <translation>DIST. IN CONTROL ELECTRONICS BOGIE2</translation>
    </message>
    <message>
        <source>Switch electronics OFF/ON F0508P2</source>
        <translation>Switch electronics OFF/ON F0508P2</translation>
    </message>
    <message>
        <source>WARNING: LOW BATTERY VOLTAGE</source>
        <translation>WARNING: LOW BATTERY VOLTAGE</translation>
    </message>
    <message>
        <source>Check the battery charger F0901P2</source>
        <translation>Check the battery charger F0901P2</translation>
    </message>
    <message>
        <source>BATTERY CHARGER MCB OFF</source>
        <translation>BATTERY CHARGER MCB OFF</translation>
    </message>
    <message>
        <source>Reset the MCB once F0902P2</source>
        <translation>Reset the MCB once F0902P2</translation>
    </message>
    <message>
        <source>LOW BATTERY CHARGER CURRENT</source>
        <translation>LOW BATTERY CHARGER CURRENT</translation>
    </message>
    <message>
        <source>Check the battery charger F0903P2</source>
        <translation>Check the battery charger F0903P2</translation>
    </message>
    <message>
        <source>F0904P2</source>
        <translation>F0904P2</translation>
    </message>
    <message>
        <source>EARTH FAULT BATTERY CIRCUIT</source>
        <translation>EARTH FAULT BATTERY CIRCUIT</translation>
    </message>
    <message>
        <source>Battery circuit disturbed</source>
        <translation>Battery circuit disturbed</translation>
    </message>
    <message>
        <source>Inform the maintenance staff F0905P2</source>
        <translation>Inform the maintenance staff F0905P2</translation>
    </message>
    <message>
        <source>LOCO IS IN BANKING MODE</source>
        <translation>LOCO IS IN BANKING MODE</translation>
    </message>
    <message>
        <source>Loco works as banker</source>
        <translation>Loco works as banker</translation>
    </message>
    <message>
        <source>Check the banking switch F1001P2</source>
        <translation>Check the banking switch F1001P2</translation>
    </message>
    <message>
        <source>ALARM CHAIN PULLING</source>
        <translation>ALARM CHAIN PULLING</translation>
    </message>
    <message>
        <source>Brake pipe pressure drops</source>
        <translation>Brake pipe pressure drops</translation>
    </message>
    <message>
        <source>Stop and check the train F1002P2</source>
        <translation>Stop and check the train F1002P2</translation>
    </message>
    <message>
        <source>MCB(S) TRIPPED IN AUX. CUBICLE 1</source>
        <translation>MCB(S) TRIPPED IN AUX. CUBICLE 1</translation>
    </message>
    <message>
        <source>Some auxiliaries are off</source>
        <translation>Some auxiliaries are off</translation>
    </message>
    <message>
        <source>Reset the MCB once F1101P2</source>
        <translation>Reset the MCB once F1101P2</translation>
    </message>
    <message>
        <source>EARTH FAULT 415/110V CIRCUIT</source>
        <translation>EARTH FAULT 415/110V CIRCUIT</translation>
    </message>
    <message>
        <source>Aux. supply disturbed</source>
        <translation>Aux. supply disturbed</translation>
    </message>
    <message>
        <source>Inform the maintenance staff F1102P2</source>
        <translation>Inform the maintenance staff F1102P2</translation>
    </message>
    <message>
        <source>MCB OF MAIN COMPRESSOR 1 OPEN</source>
        <translation>MCB OF MAIN COMPRESSOR 1 OPEN</translation>
    </message>
    <message>
        <source>Compressor 1 not working</source>
        <translation>Compressor 1 not working</translation>
    </message>
    <message>
        <source>Reset the MCB once F1103P2</source>
        <translation>Reset the MCB once F1103P2</translation>
    </message>
    <message>
        <source>OVERLOAD ON OIL COOLER BLOWER 1</source>
        <translation>OVERLOAD ON OIL COOLER BLOWER 1</translation>
    </message>
    <message>
        <source>Reset the MCB once F1104P2</source>
        <translation>Reset the MCB once F1104P2</translation>
    </message>
    <message>
        <source>VIGILANCE CONTROL MANUALLY SWITCHED OFF</source>
        <translation>VIGILANCE CONTROL MANUALLY SWITCHED OFF</translation>
    </message>
    <message>
        <source>Vigilance control not active</source>
        <translation>Vigilance control not active</translation>
    </message>
    <message>
        <source>Switch vigilance control ON</source>
        <translation>Switch vigilance control ON</translation>
    </message>
    <message>
        <source>Loco in shunting mode</source>
        <translation>Loco in shunting mode</translation>
    </message>
    <message>
        <source>Speed limited</source>
        <translation>Speed limited</translation>
    </message>
    <message>
        <source>Shunt with caution F1106P2</source>
        <translation>Shunt with caution F1106P2</translation>
    </message>
    <message>
        <source>MCB(S) TRIPPED IN AUX. CUBICLE 2</source>
        <translation>MCB(S) TRIPPED IN AUX. CUBICLE 2</translation>
    </message>
    <message>
        <source>Reset the MCB once F1201P2</source>
        <translation>Reset the MCB once F1201P2</translation>
    </message>
    <message>
        <source>MCB OF MAIN COMPRESSOR 2 OPEN</source>
        <translation>MCB OF MAIN COMPRESSOR 2 OPEN</translation>
    </message>
    <message>
        <source>Compressor 2 not working</source>
        <translation>Compressor 2 not working</translation>
    </message>
    <message>
        <source>Reset the MCB once F1202P2</source>
        <translation>Reset the MCB once F1202P2</translation>
    </message>
    <message>
        <source>OVERLOAD ON OIL COOLER BLOWER 2</source>
        <translation>OVERLOAD ON OIL COOLER BLOWER 2</translation>
    </message>
    <message>
        <source>Reset the MCB once F1203P2</source>
        <translation>Reset the MCB once F1203P2</translation>
    </message>
    <message>
        <source>Some cab 1 signals missing</source>
        <translation>Some cab 1 signals missing</translation>
    </message>
    <message>
        <source>Inform the maintenance staff F1301P2</source>
        <translation>Inform the maintenance staff F1301P2</translation>
    </message>
    <message>
        <source>Inform the maintenance staff F1302P2</source>
        <translation>Inform the maintenance staff F1302P2</translation>
    </message>
    <message>
        <source>Some cab 2 signals missing</source>
        <translation>Some cab 2 signals missing</translation>
    </message>
    <message>
        <source>Inform the maintenance staff F1401P2</source>
        <translation>Inform the maintenance staff F1401P2</translation>
    </message>
    <message>
        <source>Inform the maintenance staff F1402P2</source>
        <translation>Inform the maintenance staff F1402P2</translation>
    </message>
    <message>
        <source>FAULT IN FIRE DETECTION UNIT</source>
        <translation>FAULT IN FIRE DETECTION UNIT</translation>
    </message>
    <message>
        <source>No fire detection</source>
        <translation>No fire detection</translation>
    </message>
    <message>
        <source>Watch the machine room F1501P2</source>
        <translation>Watch the machine room F1501P2</translation>
    </message>
    <message>
        <source>WARNING: SMOKE IN MACHINE ROOM</source>
        <translation>WARNING: SMOKE IN MACHINE ROOM</translation>
    </message>
    <message>
        <source>Possible fire</source>
        <translation>Possible fire</translation>
    </message>
    <message>
        <source>Check the machine room F1502P2</source>
        <translation>Check the machine room F1502P2</translation>
    </message>
    <message>
        <source>FAULT IN SPEEDOMETER</source>
        <translation>FAULT IN SPEEDOMETER</translation>
    </message>
    <message>
        <source>Speed display not reliable</source>
        <translation>Speed display not reliable</translation>
    </message>
    <message>
        <source>Run with caution F1601P2</source>
        <translation>Run with caution F1601P2</translation>
    </message>
    <message>
        <source>F1701P2</source>
        <translation>F1701P2</translation>
    </message>
    <message>
        <source>F1801P2</source>
        <translation>F1801P2</translation>
    </message>
</context>
</TS>
