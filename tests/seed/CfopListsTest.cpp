// The CFOP register and the CFOP conversion pairs as lists of statements,
// checked against lists written out independently: the pairs grouped by
// destination, the headings with the detail codes under each, the codes
// whose class ends in N and the rows quoted word for word.

#include "seed/Preenchecadcfop.h"
#include "seed/Preencheconvertecfop.h"

#include <gtest/gtest.h>

#include <QRegularExpression>

#include <algorithm>
#include <map>
#include <set>
#include <utility>
#include <vector>

namespace {

// The pairs grouped by destination: "destination: origin, origin; ...".
const char* const kParesPorDestino[] = {
    "1102: 5101, 5103, 5104, 5105, 5106, 5109, 5110, 5111, 5112, 5113, 5114, 5115, 5116, 5117, 5118, 5119, 5120, 5122, 5123, 5124, 5125; "
    "1152: 5151, 5152; 1202: 5201, 5202, 5205, 5206, 5207, 5210; 1209: 5208, 5209; "
    "1253: 5251, 5252, 5253, 5254, 5255, 5256, 5257, 5258; "
    "1303: 5301, 5302, 5303, 5304, 5305, 5306, 5307; "
    "1353: 5351, 5352, 5353, 5354, 5355, 5356, 5357, 5359, 5360; 1403: 5401, 5402, 5403, 5405; "
    "1409: 5408, 5409; 1552: 5410; 1553: 5411; 1554: 5412; 1555: 5413; 1556: 5414; 1557: 5415; "
    "1601: 5451; 1602: 5501; 1603: 5502; 1604: 5503; 1605: 5504; 1651: 5505; 1652: 5551; 1653: 5552; "
    "1658: 5553; 1659: 5554; 1660: 5555; 1661: 5556; 1662: 5557; 1663: 5601; 1664: 5602; 1901: 5603; "
    "1902: 5605; 1903: 5606; 1904: 5651; 1905: 5652; 1906: 5653; 1907: 5654; 1908: 5655, 5912; "
    "1909: 5656, 5913; 1910: 5657, 5914; 1911: 5658, 5915; 1912: 5659, 5916; 1913: 5660, 5917; "
    "1914: 5661, 5918; 1915: 5662, 5919; 1916: 5663, 5920; 1917: 5664, 5921; 1918: 5665, 5922; "
    "1919: 5666, 5923; 1920: 5667, 5924; 1921: 5901, 5925; 1922: 5902, 5926; 1923: 5903, 5927; "
    "1924: 5904, 5928; 1925: 5905, 5929; 1926: 5906, 5931; 1931: 5907, 5932; 1932: 5908, 5933; "
    "1933: 5909, 5934; 1934: 5910, 5949; 1949: 5911; ",
    "2101: 6101; 2102: 6102; 2111: 6103; 2113: 6104; 2116: 6105; 2117: 6106; 2118: 6107; 2120: 6108; "
    "2121: 6109; 2122: 6110; 2124: 6111; 2125: 6112; 2126: 6113; 2128: 6114; 2151: 6115; 2152: 6116; "
    "2153: 6117; 2154: 6118; 2201: 6119; 2202: 6120; 2203: 6122; 2204: 6123; 2205: 6124; 2206: 6125; "
    "2207: 6151; 2208: 6152; 2209: 6153; 2251: 6155; 2252: 6156; 2253: 6201; 2254: 6202; 2255: 6205; "
    "2256: 6206; 2257: 6207; 2301: 6208; 2302: 6209; 2303: 6210; 2304: 6251; 2305: 6252; 2306: 6253; "
    "2351: 6254; 2352: 6255; 2353: 6256; 2354: 6257; 2355: 6258; 2356: 6301; 2401: 6302; 2403: 6303; "
    "2406: 6304; 2407: 6305; 2408: 6306; 2409: 6307; 2410: 6351; 2411: 6352; 2414: 6353; 2415: 6354; "
    "2501: 6355; 2503: 6356; 2504: 6357; 2505: 6359; 2506: 6360; 2551: 6401; 2552: 6402; 2553: 6403; "
    "2554: 6404; 2555: 6408; 2556: 6409; 2557: 6410; 2603: 6411; 2651: 6412; 2652: 6413; 2653: 6414; "
    "2658: 6415; 2659: 6501; 2660: 6502; 2661: 6503; 2662: 6504; 2663: 6505; 2664: 6551; 2901: 6552; "
    "2902: 6553; 2903: 6554; 2904: 6555; 2905: 6556; 2906: 6557, 6907; 2907: 6603, 6908; "
    "2908: 6651, 6909; 2909: 6652, 6910; 2910: 6653, 6911; 2911: 6654, 6912; 2912: 6655, 6913; "
    "2913: 6656, 6914; 2914: 6657, 6915; 2915: 6658, 6916; 2916: 6659, 6917; 2917: 6660, 6918; "
    "2918: 6661, 6919; 2919: 6662, 6920; 2920: 6663, 6921; 2921: 6664, 6922; 2922: 6665, 6923; "
    "2923: 6666, 6924; 2924: 6667, 6925; 2925: 6901, 6929; 2931: 6902, 6931; 2932: 6903, 6932; "
    "2933: 6904, 6933; 2934: 6905, 6934; 2949: 6906, 6949; ",
    "3101: 7101; 3102: 7102; 3126: 7105; 3127: 7106; 3128: 7127; 3201: 7201; 3202: 7202; 3205: 7205; "
    "3206: 7206; 3207: 7207; 3211: 7210; 3251: 7211; 3301: 7251; 3351: 7301; 3352: 7358; 3353: 7501; "
    "3354: 7551; 3355: 7553; 3356: 7556; 3503: 7651; 3551: 7654; 3553: 7667; 3556: 7930; 3651: 7949; "
    "3652: 7949; 3653: 7949; 3930: 7949; 3949: 7949; ",
};

// The headings with their titles and the detail codes listed under each.
struct Titulo {
    // The first 67 rows of the register are checked against this table by position, so entries
    // must stay in the order the register writes its headings. A heading inserted or moved here
    // shifts each comparison after it.
    int codigo;
    const char* descricao;
    // Codes are separated by commas and read by Numeros. An empty string marks a heading that has
    // no detail codes of its own, such as 1000, and adds nothing to the expected details.
    const char* detalhes;
};
// The detail lists, joined from top to bottom, have to run in ascending order, because the
// register holds its details that way after the last heading. The table is the source for both
// halves of the expected register: codes and titles for the headings, code lists for the details.
const Titulo kTitulos[] = {
    {1000, "ENTRADAS OU AQUISIÇÕES DE SERVIÇOS DO ESTADO",
     ""},
    {1100, "COMPRAS PARA INDUSTRIALIZAÇÃO, COMERCIALIZAÇÃO OU PRESTAÇÃO DE SERVIÇOS",
     "1101, 1102, 1111, 1113, 1116, 1117, 1118, 1120, 1121, 1122, 1124, 1125, 1126, 1128"},
    {1150, "TRANSFERÊNCIAS PARA INDUSTRIALIZAÇÃO, COMERCIALIZAÇÃO OU PRESTAÇÃO DE SERVIÇOS",
     "1151, 1152, 1153, 1154"},
    {1200, "DEVOLUÇÕES DE VENDAS DE PRODUÇÃO DO ESTABELECIMENTO, DE PRODUTOS DE TERCEIROS OU ANULAÇÕES DE VALORES",
     "1201, 1202, 1203, 1204, 1205, 1206, 1207, 1208, 1209"},
    {1250, "COMPRAS DE ENERGIA ELÉTRICA",
     "1251, 1252, 1253, 1254, 1255, 1256, 1257"},
    {1300, "AQUISIÇÕES DE SERVIÇOS DE COMUNICAÇÃO",
     "1301, 1302, 1303, 1304, 1305, 1306"},
    {1350, "AQUISIÇÕES DE SERVIÇOS DE TRANSPORTE",
     "1351, 1352, 1353, 1354, 1355, 1356, 1360"},
    {1400, "ENTRADAS DE MERCADORIAS SUJEITAS AO REGIME DE SUBSTITUIÇÃO TRIBUTÁRIA",
     "1401, 1403, 1406, 1407, 1408, 1409, 1410, 1411, 1414, 1415"},
    {1450, "SISTEMAS DE INTEGRAÇÃO",
     "1451, 1452"},
    {1500, "ENTRADAS DE MERCADORIAS REMETIDAS COM FIM ESPECÍFICO DE EXPORTAÇÃO E EVENTUAIS DEVOLUÇÕES",
     "1501, 1503, 1504, 1505, 1506"},
    {1550, "OPERAÇÕES COM BENS DE ATIVO IMOBILIZADO E MATERIAIS PARA USO OU CONSUMO",
     "1551, 1552, 1553, 1554, 1555, 1556, 1557"},
    {1600, "CRÉDITOS E RESSARCIMENTOS DO ICMS",
     "1601, 1602, 1603, 1604, 1605, 1651, 1652, 1653, 1658, 1659, 1660, 1661, 1662, 1663, 1664"},
    {1900, "OUTRAS ENTRADAS DE MERCADORIAS OU AQUISIÇÕES DE SERVIÇOS",
     "1901, 1902, 1903, 1904, 1905, 1906, 1907, 1908, 1909, 1910, 1911, 1912, 1913, 1914, 1915, 1916, 1917, 1918, 1919, 1920, 1921, 1922, 1923, 1924, 1925, 1926, 1931, 1932, 1933, 1934, 1949"},
    {2000, "ENTRADAS OU AQUISIÇÕES DE SERVIÇOS DE OUTRAS UNIDADES DA FEDERAÇÃO",
     ""},
    {2100, "COMPRAS PARA INDUSTRIALIZAÇÃO, COMERCIALIZAÇÃO OU PRESTAÇÃO DE SERVIÇOS",
     "2101, 2102, 2111, 2113, 2116, 2117, 2118, 2120, 2121, 2122, 2124, 2125, 2126, 2128"},
    {2150, "TRANSFERÊNCIAS PARA INDUSTRIALIZAÇÃO, COMERCIALIZAÇÃO OU PRESTAÇÃO DE SERVIÇOS",
     "2151, 2152, 2153, 2154"},
    {2200, "DEVOLUÇÕES DE VENDAS DE PRODUÇÃO DO ESTABELECIMENTO OU DE TERCEIROS OU ANULAÇÕES DE VALORES",
     "2201, 2202, 2203, 2204, 2205, 2206, 2207, 2208, 2209"},
    {2250, "COMPRAS DE ENERGIA ELÉTRICA",
     "2251, 2252, 2253, 2254, 2255, 2256, 2257"},
    {2300, "AQUISIÇÕES DE SERVIÇOS DE COMUNICAÇÃO",
     "2301, 2302, 2303, 2304, 2305, 2306"},
    {2350, "AQUISIÇÕES DE SERVIÇOS DE TRANSPORTE",
     "2351, 2352, 2353, 2354, 2355, 2356"},
    {2400, "ENTRADAS DE MERCADORIAS SUJEITAS AO REGIME DE SUBSTITUIÇÃO TRIBUTÁRIA",
     "2401, 2403, 2406, 2407, 2408, 2409, 2410, 2411, 2414, 2415"},
    {2500, "ENTRADAS DE MERCADORIAS REMETIDAS COM FIM ESPECÍFICO DE EXPORTAÇÃO E EVENTUAIS DEVOLUÇÕES",
     "2501, 2503, 2504, 2505, 2506"},
    {2550, "OPERAÇÕES COM BENS DE ATIVO IMOBILIZADO E MATERIAIS PARA USO OU CONSUMO",
     "2551, 2552, 2553, 2554, 2555, 2556, 2557, 2603, 2651, 2652, 2653, 2658, 2659, 2660, 2661, 2662, 2663, 2664"},
    {2900, "OUTRAS ENTRADAS DE MERCADORIAS OU AQUISIÇÕES DE SERVIÇOS",
     "2901, 2902, 2903, 2904, 2905, 2906, 2907, 2908, 2909, 2910, 2911, 2912, 2913, 2914, 2915, 2916, 2917, 2918, 2919, 2920, 2921, 2922, 2923, 2924, 2925, 2931, 2932, 2933, 2934, 2949"},
    {3000, "ENTRADAS OU AQUISIÇÕES DE SERVIÇOS DO EXTERIOR",
     ""},
    {3100, "COMPRAS PARA INDUSTRIALIZAÇÃO, COMERCIALIZAÇÃO OU PRESTAÇÃO DE SERVIÇOS",
     "3101, 3102, 3126, 3127, 3128"},
    {3200, "DEVOLUÇÕES DE VENDAS DE PRODUÇÃO PRÓPRIA, DE TERCEIROS OU ANULAÇÕES DE VALORES",
     "3201, 3202, 3205, 3206, 3207, 3211"},
    {3250, "COMPRAS DE ENERGIA ELÉTRICA",
     "3251"},
    {3300, "AQUISIÇÕES DE SERVIÇOS DE COMUNICAÇÃO",
     "3301"},
    {3350, "AQUISIÇÕES DE SERVIÇOS DE TRANSPORTE",
     "3351, 3352, 3353, 3354, 3355, 3356"},
    {3500, "ENTRADAS DE MERCADORIAS REMETIDAS COM FIM ESPECÍFICO DE EXPORTAÇÃO E EVENTUAIS DEVOLUÇÕES",
     "3503"},
    {3550, "OPERAÇÕES COM BENS DE ATIVO IMOBILIZADO E MATERIAIS PARA USO OU CONSUMO",
     "3551, 3553, 3556, 3651, 3652, 3653"},
    {3900, "OUTRAS ENTRADAS DE MERCADORIAS OU AQUISIÇÕES DE SERVIÇOS",
     "3930, 3949"},
    {5000, "SAÍDAS OU PRESTAÇÕES DE SERVIÇOS PARA O ESTADO",
     ""},
    {5100, "VENDAS DE PRODUÇÃO PRÓPRIA OU DE TERCEIROS",
     "5101, 5102, 5103, 5104, 5105, 5106, 5109, 5110, 5111, 5112, 5113, 5114, 5115, 5116, 5117, 5118, 5119, 5120, 5122, 5123, 5124, 5125"},
    {5150, "TRANSFERÊNCIAS DE PRODUÇÃO PRÓPRIA OU DE TERCEIROS",
     "5151, 5152, 5153, 5155, 5156"},
    {5200, "DEVOLUÇÕES DE COMPRAS PARA INDUSTRIALIZAÇÃO, COMERCIALIZAÇÃO OU ANULAÇÕES DE VALORES",
     "5201, 5202, 5205, 5206, 5207, 5208, 5209, 5210"},
    {5250, "VENDAS DE ENERGIA ELÉTRICA",
     "5251, 5252, 5253, 5254, 5255, 5256, 5257, 5258"},
    {5300, "PRESTAÇÕES DE SERVIÇOS DE COMUNICAÇÃO",
     "5301, 5302, 5303, 5304, 5305, 5306, 5307"},
    {5350, "PRESTAÇÕES DE SERVIÇOS DE TRANSPORTE",
     "5351, 5352, 5353, 5354, 5355, 5356, 5357, 5359, 5360"},
    {5400, "SAÍDAS DE MERCADORIAS SUJEITAS AO REGIME DE SUBSTITUIÇÃO TRIBUTÁRIA",
     "5401, 5402, 5403, 5405, 5408, 5409, 5410, 5411, 5412, 5413, 5414, 5415"},
    {5450, "SISTEMAS DE INTEGRAÇÃO",
     "5451"},
    {5500, "REMESSAS COM FIM ESPECÍFICO DE EXPORTAÇÃO E EVENTUAIS DEVOLUÇÕES",
     "5501, 5502, 5503, 5504, 5505"},
    {5550, "OPERAÇÕES COM BENS DE ATIVO IMOBILIZADO E MATERIAIS PARA USO OU CONSUMO",
     "5551, 5552, 5553, 5554, 5555, 5556, 5557"},
    {5600, "CRÉDITOS E RESSARCIMENTOS DO ICMS",
     "5601, 5602, 5603, 5605, 5606, 5651, 5652, 5653, 5654, 5655, 5656, 5657, 5658, 5659, 5660, 5661, 5662, 5663, 5664, 5665, 5666, 5667"},
    {5900, "OUTRAS SAÍDAS DE MERCADORIAS OU PRESTAÇÕES DE SERVIÇOS",
     "5901, 5902, 5903, 5904, 5905, 5906, 5907, 5908, 5909, 5910, 5911, 5912, 5913, 5914, 5915, 5916, 5917, 5918, 5919, 5920, 5921, 5922, 5923, 5924, 5925, 5926, 5927, 5928, 5929, 5931, 5932, 5933, 5934, 5949"},
    {6000, "SAÍDAS OU PRESTAÇÕES DE SERVIÇOS PARA UNIDADES DA FEDERAÇÃO",
     ""},
    {6100, "VENDAS DE PRODUÇÃO PRÓPRIA OU DE TERCEIROS",
     "6101, 6102, 6103, 6104, 6105, 6106, 6107, 6108, 6109, 6110, 6111, 6112, 6113, 6114, 6115, 6116, 6117, 6118, 6119, 6120, 6122, 6123, 6124, 6125"},
    {6150, "TRANSFERÊNCIAS DE PRODUÇÃO PRÓPRIA OU DE TERCEIROS",
     "6151, 6152, 6153, 6155, 6156"},
    {6200, "DEVOLUÇÕES DE COMPRAS PARA INDUSTRIALIZAÇÃO, COMERCIALIZAÇÃO OU ANULAÇÕES DE VALORES",
     "6201, 6202, 6205, 6206, 6207, 6208, 6209, 6210"},
    {6250, "VENDAS DE ENERGIA ELÉTRICA",
     "6251, 6252, 6253, 6254, 6255, 6256, 6257, 6258"},
    {6300, "PRESTAÇÕES DE SERVIÇOS DE COMUNICAÇÃO",
     "6301, 6302, 6303, 6304, 6305, 6306, 6307"},
    {6350, "PRESTAÇÕES DE SERVIÇOS DE TRANSPORTE",
     "6351, 6352, 6353, 6354, 6355, 6356, 6357, 6359, 6360"},
    {6400, "SAÍDAS DE MERCADORIAS SUJEITAS AO REGIME DE SUBSTITUIÇÃO TRIBUTÁRIA",
     "6401, 6402, 6403, 6404, 6408, 6409, 6410, 6411, 6412, 6413, 6414, 6415"},
    {6500, "REMESSAS COM FIM ESPECÍFICO DE EXPORTAÇÃO E EVENTUAIS DEVOLUÇÕES",
     "6501, 6502, 6503, 6504, 6505"},
    {6550, "OPERAÇÕES COM BENS DE ATIVO IMOBILIZADO E MATERIAIS PARA USO OU CONSUMO",
     "6551, 6552, 6553, 6554, 6555, 6556, 6557"},
    {6600, "CRÉDITOS E RESSARCIMENTOS DO ICMS",
     "6603, 6651, 6652, 6653, 6654, 6655, 6656, 6657, 6658, 6659, 6660, 6661, 6662, 6663, 6664, 6665, 6666, 6667"},
    {6900, "OUTRAS SAÍDAS DE MERCADORIAS OU PRESTAÇÕES DE SERVIÇOS",
     "6901, 6902, 6903, 6904, 6905, 6906, 6907, 6908, 6909, 6910, 6911, 6912, 6913, 6914, 6915, 6916, 6917, 6918, 6919, 6920, 6921, 6922, 6923, 6924, 6925, 6929, 6931, 6932, 6933, 6934, 6949"},
    {7000, "SAÍDAS OU PRESTAÇÕES DE SERVIÇOS PARA O EXTERIOR",
     ""},
    {7100, "VENDAS DE PRODUÇÃO PRÓPRIA OU DE TERCEIROS",
     "7101, 7102, 7105, 7106, 7127"},
    {7200, "DEVOLUÇÕES DE COMPRAS PARA INDUSTRIALIZAÇÃO, COMERCIALIZAÇÃO OU ANULAÇÕES DE VALORES",
     "7201, 7202, 7205, 7206, 7207, 7210, 7211"},
    {7250, "VENDAS DE ENERGIA ELÉTRICA",
     "7251"},
    {7300, "PRESTAÇÕES DE SERVIÇOS DE COMUNICAÇÃO",
     "7301"},
    {7350, "PRESTAÇÕES DE SERVIÇO DE TRANSPORTE",
     "7358"},
    {7500, "EXPORTAÇÃO DE MERCADORIAS RECEBIDAS COM FIM ESPECÍFICO DE EXPORTAÇÃO",
     "7501"},
    {7550, "OPERAÇÕES COM BENS DE ATIVO IMOBILIZADO E MATERIAIS PARA USO OU CONSUMO",
     "7551, 7553, 7556, 7651, 7654, 7667"},
    {7900, "OUTRAS SAÍDAS DE MERCADORIA OU PRESTAÇÕES DE SERVIÇOS",
     "7930, 7949"},
};
// Detail codes whose class ends in N; every other detail code ends in S.
const int kCodigosN[] = {1111, 1113, 1116, 1117, 1118, 1120, 1121, 1122, 1125, 1128, 1505, 1506,
                         1604, 1934, 2128, 2501, 2503, 2504, 2505, 2506, 2934, 3128, 3354, 3355,
                         5257, 5412, 5413, 5451, 5501, 5502, 5503, 5504, 5505, 5606, 5667, 5934,
                         6501, 6502, 6503, 6504, 6505, 6557, 6667, 6934, 7556, 7667};

// Turns a comma-separated list into integers in the order written, so "1151, 1152" gives {1151,
// 1152}. Empty text gives an empty vector. A piece that is no number becomes 0, the value toInt
// returns on failure, and would then show up as a mismatch in the comparisons.
std::vector<int> Numeros(const QString& texto) {
    std::vector<int> r;
    // Splitting on the comma leaves a blank in front of each code after the first, which trimmed
    // removes before the conversion.
    for (const QString& n : texto.split(QLatin1Char(','), Qt::SkipEmptyParts)) r.push_back(n.trimmed().toInt());
    return r;
}

// Inverts the table grouped by destination into (origin, destination) pairs. The group "1152:
// 5151, 5152" becomes (5151, 1152) and (5152, 1152). The result is sorted because the conversion
// statements are compared with it position by position.
std::vector<std::pair<int, int>> ParesEsperados() {
    std::vector<std::pair<int, int>> r;
    for (const char* bloco : kParesPorDestino)
        for (const QString& grupo : QString::fromLatin1(bloco).split(QLatin1Char(';'), Qt::SkipEmptyParts)) {
            // The part before the colon is the one destination of the group, and the part after it
            // lists the origins.
            const QStringList partes = grupo.split(QLatin1Char(':'));
            // Each block ends in "; ", so its last piece is a single blank. SkipEmptyParts keeps
            // that piece because it is not empty, and it has no colon to split on, so it is
            // dropped here. A group typed without its colon would be dropped in the same way,
            // which is why the conversion test also checks the number of pairs.
            if (partes.size() != 2) continue;
            for (int origem : Numeros(partes.at(1))) r.emplace_back(origem, partes.at(0).trimmed().toInt());
        }
    // Pairs compare by origin first and then by destination. This puts the five pairs of origin
    // 7949 at the end, from destination 3651 up to 3949.
    std::sort(r.begin(), r.end());
    return r;
}

// One row of the register as its statement writes it.
struct LinhaCfop {
    // Zero means that the statement matched neither form, since LeLinhaCfop sets a code only after
    // a match.
    int codigo = 0;
    QString tipo, descricao, explicacao;
    // Tells the four-column form from the three-column one. An empty explicacao alone could not,
    // because detail rows are written with an empty explanation too.
    bool comExplicacao = false;
};

// Reads one INSERT statement back into its values. Both patterns are anchored at the start and the
// end, so a changed column list, different spacing or trailing text leaves the row at its defaults
// with codigo 0, and the caller has to check for that. The patterns are static so that they are
// compiled once and not for each of the 619 lines.
LinhaCfop LeLinhaCfop(const QString& sql) {
    static const QRegularExpression titulo(
        QStringLiteral("^INSERT INTO AUD_14_CAD_CFOP \\( CODIGO, TIPO, DESCRICAO \\) VALUES \\( (\\d+), 'GR', '(.*)' \\)$"));
    static const QRegularExpression detalhe(QStringLiteral(
        "^INSERT INTO AUD_14_CAD_CFOP \\( CODIGO, TIPO, DESCRICAO, EXPLICACAO \\) VALUES \\( (\\d+), '(\\w\\w)', "
        "'(.*)', '(.*)' \\)$"));
    // Filled by one branch at most: the two patterns name different column lists, so a statement
    // cannot match both.
    LinhaCfop l;
    // The class is part of the heading pattern, so a three-column row with any class other than GR
    // does not match and is reported as out of form.
    if (const auto m = titulo.match(sql); m.hasMatch()) {
        l.codigo = m.captured(1).toInt();
        l.tipo = QStringLiteral("GR");
        l.descricao = m.captured(2);
    } else if (const auto d = detalhe.match(sql); d.hasMatch()) {
        // The class is taken as any two word characters here. Whether it is the right one for the
        // code is left to the tests, which compare it with a class worked out from the code.
        l.codigo = d.captured(1).toInt();
        l.tipo = d.captured(2);
        l.descricao = d.captured(3);
        // Both text groups are greedy, so the description runs up to the last "', '" in the
        // statement and the explanation is what remains. For a row ending in ", '' )" the
        // explanation is captured as empty text.
        l.explicacao = d.captured(4);
        l.comExplicacao = true;
    }
    return l;
}

// Builds the register afresh for each test and keeps it in two parallel forms: the raw statements
// in lista and their parsed values in linhas. The same index refers to the same row in both, which
// the failure messages and the tests by position rely on.
class CfopRegisterList : public ::testing::Test {
protected:
    void SetUp() override {
        // The list starts with a foreign line so that a routine that appended without emptying it
        // first would leave 620 lines and fail the size check.
        lista = QStringList{QStringLiteral("linha que estava na lista")};
        Preenchecadcfop::PreencheCadCfopTexto(lista);
        // A statement that does not parse still adds a row, so the indexes of both lists stay
        // aligned.
        for (const QString& sql : lista) linhas.push_back(LeLinhaCfop(sql));
    }
    QStringList lista;
    std::vector<LinhaCfop> linhas;
};

// ---------------------------------------------------------------- register

TEST_F(CfopRegisterList, HoldsTheHeadingsThenTheDetailsWithTheirClasses) {
    // The total is 67 headings plus 552 detail codes. A wrong size stops the test here, before the
    // rows are compared one by one.
    ASSERT_EQ(lista.size(), 619) << "the list is emptied first and holds one line per row";
    // Rows that failed to parse are reported with their raw text. Without this step they would
    // surface later as code 0 with an empty class, which says little about the cause.
    for (size_t i = 0; i < linhas.size(); ++i)
        ASSERT_NE(linhas[i].codigo, 0) << "line " << i + 1 << " is out of form: " << lista.at(int(i)).toStdString();

    // Expected rows: the 67 headings in order, then every detail code listed
    // under them, in ascending order, with E/S from the code and N/S from the
    // list of N codes.
    const std::set<int> comN(std::begin(kCodigosN), std::end(kCodigosN));
    // Code and class are paired so that one comparison covers the codes, their classes and their
    // order.
    std::vector<std::pair<int, QString>> esperado;
    std::vector<int> detalhes;
    // Headings go in first, as a block, because the register writes all of them ahead of the first
    // detail and does not mix each heading with its own details.
    for (const Titulo& t : kTitulos) esperado.emplace_back(t.codigo, QStringLiteral("GR"));
    for (const Titulo& t : kTitulos)
        for (int c : Numeros(QString::fromLatin1(t.detalhes))) detalhes.push_back(c);
    // Checks the hand-written table itself. A code placed under the wrong heading would break the
    // order, and the fault would then be reported here and not as a difference in the register.
    ASSERT_TRUE(std::is_sorted(detalhes.begin(), detalhes.end()));
    // The first letter is E below 5000 and S from there on; the second depends on the list of N
    // codes. So 1101 gives ES, 1111 gives EN, 5102 gives SS and 5257 gives SN. The first letter is
    // made a QString so that + joins text.
    for (int c : detalhes)
        esperado.emplace_back(c, QString(QLatin1Char(c < 5000 ? 'E' : 'S')) + QLatin1Char(comN.count(c) ? 'N' : 'S'));
    std::vector<std::pair<int, QString>> obtido;
    for (const LinhaCfop& l : linhas) obtido.emplace_back(l.codigo, l.tipo);
    // Vector equality covers length and order too, so a row that is duplicated, dropped or moved
    // fails as well as one with a wrong class.
    EXPECT_EQ(obtido, esperado);

    // The totals are written out separately from the tables above, so a slip in the list of N
    // codes shows up even if the register has the same slip. EN and SN together make 46, the
    // length of that list, and all five classes add up to 619.
    std::map<QString, int> porTipo;
    for (const LinhaCfop& l : linhas) ++porTipo[l.tipo];
    EXPECT_EQ(porTipo, (std::map<QString, int>{{"EN", 24}, {"ES", 230}, {"GR", 67}, {"SN", 22}, {"SS", 276}}));
    // The headings are exactly the codes that are multiples of 50.
    for (const LinhaCfop& l : linhas) EXPECT_EQ(l.tipo == QLatin1String("GR"), l.codigo % 50 == 0) << l.codigo;
}

// Works by position: the heading at index i of kTitulos must be row i of the register.
TEST_F(CfopRegisterList, HeadingsCarryTheirTitlesAndNoExplanation) {
    // Guards the indexing below, which would read outside the vector if the register came out
    // shorter than the table of headings.
    ASSERT_EQ(linhas.size(), 619u);
    for (size_t i = 0; i < std::size(kTitulos); ++i) {
        // The titles carry accented letters stored as UTF-8 in the source, so they are converted
        // with fromUtf8. The code lists hold plain digits and go through fromLatin1.
        EXPECT_EQ(linhas[i].descricao, QString::fromUtf8(kTitulos[i].descricao)) << kTitulos[i].codigo;
        // The description alone would not reveal a heading written in the four-column form,
        // because the detail pattern accepts GR as a class as well.
        EXPECT_FALSE(linhas[i].comExplicacao) << kTitulos[i].codigo;
    }
    // One whole statement is compared as raw text, so that the form of a heading row is checked
    // without going through the parser.
    EXPECT_EQ(lista.first(),
              QStringLiteral("INSERT INTO AUD_14_CAD_CFOP ( CODIGO, TIPO, DESCRICAO ) VALUES ( 1000, 'GR', "
                             "'ENTRADAS OU AQUISIÇÕES DE SERVIÇOS DO ESTADO' )"));
}

// Compares chosen detail rows in full. The expected texts repeat what the register holds,
// including dashes inside words such as "utiliza--o" and the three spaces after "final." in 7667,
// so tidying a text on one side alone makes this test fail.
TEST_F(CfopRegisterList, TellingDetailRowsAreWrittenWordForWord) {
    // The explanation of 1101 is the one in the register that is not empty, so it is kept apart
    // from the table of cases.
    const QString explicacao1101 = QStringLiteral(
        "Classificam-se neste código as compras de mercadorias a serem utilizadas em processo de industrialização ou "
        "produção rural. Também serão classificadas neste código as entradas de mercadorias em estabelecimento "
        "industrial ou produtor rural de cooperativa recebidas de seus cooperados ou de estabelecimento de outra "
        "cooperativa.");
    // The cases take in all four detail classes, with entries and exits, plus the closing code
    // 7949.
    const struct {
        int codigo;
        const char* tipo;
        const char* descricao;
    } casos[] = {
        {1101, "ES", "Compra para industrializacao ou producao rural"},
        {1102, "ES", "Compra para comercializacao"},
        {1111, "EN", "Compra para industrializacao de mercadoria recebida anteriormente em consignacao industrial"},
        {1128, "EN", "Compra para utiliza--o na presta--o de servi-o sujeita ao issqn"},
        {2128, "EN", "Compra para utiliza--o na presta--o de servi-o sujeita ao issqn"},
        {3128, "EN", "Compra para utiliza--o na presta--o de servi-o sujeita ao issqn"},
        {1505, "EN", "Entrada decor de dev simbol merc remet p formacao lote export prod ind"},
        {1949, "ES", "Outra entrada de mercadoria ou prestacao de servico nao especificada"},
        {5102, "SS", "Venda de mercadoria adquirida ou recebida de terceiros"},
        {5405, "SS",
         "Venda de mercadoria adquirida ou recebida de terceiros em operacao com mercadoria sujeita ao regime de "
         "substituicao tributaria, na condicao de contribuinte substituido"},
        {5606, "SN",
         "Classificam-se neste c-digo os lan-amentos destinados ao registro de utiliza--o de saldo credor de icms em "
         "conta gr-fica para extin--o por compensa--o de d-bitos fiscais desvinculados de conta gr-fica."},
        {7667, "SN", "Venda de combustivel ou lubrificante a consumidor ou usuario final.   Cuja operacao se equipare a exportacao."},
        {7949, "SS", "Outra saida de mercadoria ou prestacao de servico nao especificado"},
    };
    // Gives access by code, as the details have no fixed position in this test. If a code occurred
    // twice the later row would replace the earlier one; the comparison of the complete code list
    // in the first test is what detects duplicates.
    std::map<int, LinhaCfop> porCodigo;
    for (const LinhaCfop& l : linhas) porCodigo[l.codigo] = l;
    for (const auto& c : casos) {
        SCOPED_TRACE(c.codigo);
        // Has to come before the lookup, since operator[] on a map inserts an empty row for an
        // absent code and the failures that followed would hide the real cause.
        ASSERT_TRUE(porCodigo.count(c.codigo));
        const LinhaCfop& l = porCodigo[c.codigo];
        EXPECT_EQ(l.tipo, QLatin1String(c.tipo));
        EXPECT_EQ(l.descricao, QString::fromLatin1(c.descricao));
        // Detail rows use the four-column form even when there is nothing to explain.
        EXPECT_TRUE(l.comExplicacao);
        // A null QString and an empty one compare equal, so QString() stands for the '' written in
        // the statement.
        EXPECT_EQ(l.explicacao, c.codigo == 1101 ? explicacao1101 : QString());
    }
    // The raw form of a detail row with an empty explanation, which also fixes 7949 as the final
    // row of the register.
    EXPECT_EQ(lista.last(), QStringLiteral("INSERT INTO AUD_14_CAD_CFOP ( CODIGO, TIPO, DESCRICAO, EXPLICACAO ) VALUES ( "
                                           "7949, 'SS', 'Outra saida de mercadoria ou prestacao de servico nao "
                                           "especificado', '' )"));
    // "drawback" keeps its double quotes (written draw-back in 3211).
    for (int c : {3127, 7127, 7211}) EXPECT_TRUE(porCodigo[c].descricao.contains(QStringLiteral("\"drawback\""))) << c;
    // An absent code would give an empty description here, so the check would fail and not pass
    // unnoticed.
    EXPECT_TRUE(porCodigo[3211].descricao.contains(QStringLiteral("\"draw-back\"")));
}

// Applies general rules to the whole set of details, where the previous test looks at chosen rows.
// It stays valid for a new detail row except for the total at the end, which has to be raised with
// it.
TEST_F(CfopRegisterList, DetailDescriptionsArePlainShortTexts) {
    // Plain letters without accents, no apostrophe, at most 309 characters,
    // no blank at either end, a capital first letter; every detail but 1101
    // has an empty explanation.
    int detalhes = 0;
    for (const LinhaCfop& l : linhas) {
        // Headings are left out because their titles are accented and would fail the ASCII check.
        if (l.tipo == QLatin1String("GR")) continue;
        ++detalhes;
        SCOPED_TRACE(l.codigo);
        // Below 0x80 the Latin-1 and UTF-8 encodings agree, so such a description reads the same
        // under either.
        for (QChar ch : l.descricao) EXPECT_LT(ch.unicode(), 0x80) << l.descricao.toStdString();
        // An apostrophe would end the SQL text literal early unless it were doubled.
        EXPECT_FALSE(l.descricao.contains(QLatin1Char('\'')));
        EXPECT_LE(l.descricao.size(), 309);
        // This concerns the ends alone. Repeated blanks inside a text pass, as in 7667.
        EXPECT_EQ(l.descricao, l.descricao.trimmed());
        // Stops the test before at(0), which needs a non-empty string.
        ASSERT_FALSE(l.descricao.isEmpty());
        EXPECT_TRUE(l.descricao.at(0).isUpper());
        if (l.codigo != 1101) EXPECT_TRUE(l.explicacao.isEmpty());
    }
    // Shows that the rules above were really applied: 619 rows less 67 headings. If each row had
    // been skipped, the loop would have passed without checking anything.
    EXPECT_EQ(detalhes, 552);
}

// -------------------------------------------------------------- conversion

TEST(CfopConversionList, HoldsThePairsInOriginOrderInTheirOneForm) {
    // As in the register fixture, the foreign line has to be gone afterwards, or the list would be
    // one line longer than expected.
    QStringList lista{QStringLiteral("linha que estava na lista")};
    Preencheconvertecfop::PreencheConverteCfopTexto(lista);
    const std::vector<std::pair<int, int>> pares = ParesEsperados();
    // Counts the expected side first, since ParesEsperados skips a malformed group without a word
    // and the difference would otherwise look like an error in the conversion list.
    ASSERT_EQ(pares.size(), 298u) << "the hand-written list itself";
    QStringList esperado;
    // Builds the statement for each pair, so the comparison fixes the wording along with the
    // numbers. The first arg call fills %1 with the origin and the second fills %2 with the
    // destination; swapping the calls would reverse the conversion.
    for (const auto& [origem, destino] : pares)
        esperado << QStringLiteral("INSERT INTO AUD_15_CONVERTE_CFOP ( CFOP_ORIGEM, CFOP_DESTINO ) VALUES ( %1, %2 )")
                        .arg(origem)
                        .arg(destino);
    EXPECT_EQ(lista, esperado);
    // The comparison above does not end the test when it fails, and first and last need a
    // non-empty list.
    ASSERT_FALSE(lista.isEmpty());
    EXPECT_EQ(lista.first(), QStringLiteral("INSERT INTO AUD_15_CONVERTE_CFOP ( CFOP_ORIGEM, CFOP_DESTINO ) VALUES ( 5101, 1102 )"));
    EXPECT_EQ(lista.last(), QStringLiteral("INSERT INTO AUD_15_CONVERTE_CFOP ( CFOP_ORIGEM, CFOP_DESTINO ) VALUES ( 7949, 3949 )"));
    // Origin 7949 leads to 3651, 3652, 3653, 3930 and 3949. An origin can therefore have several
    // destinations, and code that looks one up must not expect a single row.
    EXPECT_EQ(lista.filter(QStringLiteral("VALUES ( 7949, ")).size(), 5);
}

// Ties the two seeds together: a code used in a conversion has to exist as a detail of the
// register. The figures agree as well: 298 exits less the four without a pair leave 294 origins,
// and the four extra pairs of 7949 bring the list to 298.
TEST(CfopConversionList, EveryCodeIsADetailOfTheRegisterAndFourExitsHaveNoPair) {
    QStringList cadastro, conversao;
    Preenchecadcfop::PreencheCadCfopTexto(cadastro);
    Preencheconvertecfop::PreencheConverteCfopTexto(conversao);
    // Sets are used for their order as much as for lookup, because set_difference below needs both
    // ranges sorted.
    std::set<int> detalhes, saidas;
    for (const QString& sql : cadastro) {
        const LinhaCfop l = LeLinhaCfop(sql);
        if (l.tipo == QLatin1String("GR")) continue;
        detalhes.insert(l.codigo);
        // Codes from 5000 up are the exits, the side on which conversions start.
        if (l.codigo >= 5000) saidas.insert(l.codigo);
    }
    // Anchored at the end of the statement and reading its two numbers in column order, origin
    // first and destination second.
    static const QRegularExpression par(QStringLiteral("VALUES \\( (\\d+), (\\d+) \\)$"));
    std::set<int> comPar;
    for (const QString& sql : conversao) {
        const auto m = par.match(sql);
        ASSERT_TRUE(m.hasMatch()) << sql.toStdString();
        const int origem = m.captured(1).toInt(), destino = m.captured(2).toInt();
        // Headings were left out of detalhes, so a pair that named one, such as 5100, would fail
        // here too.
        EXPECT_TRUE(detalhes.count(origem)) << origem;
        EXPECT_TRUE(detalhes.count(destino)) << destino;
        // 5 to 1, 6 to 2, 7 to 3.
        EXPECT_EQ(origem / 1000 - destino / 1000, 4) << origem << " " << destino;
        // An origin with several destinations is kept once, which is enough to show that it has a
        // pair.
        comPar.insert(origem);
    }
    std::vector<int> semPar;
    // Leaves the exits that occur in no pair, in ascending order, ready to be compared with the
    // written list.
    std::set_difference(saidas.begin(), saidas.end(), comPar.begin(), comPar.end(), std::back_inserter(semPar));
    EXPECT_EQ(semPar, (std::vector<int>{5102, 5153, 5155, 5156}));
}

}  // namespace
