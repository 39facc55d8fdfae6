#pragma once

// A generated ECF memory dump of the audited taxpayer: the equipment's
// records, then day after day a reduction Z with its partial and non-fiscal
// totalizers and payment means, and twenty coupons, each with three items
// and a payment. The serial number makes the ECF, so that dumps of other
// serials bring reductions and coupons new to a store.
#include <QByteArray>
#include <QFile>
#include <QTemporaryDir>
#include <QString>
#include <QStringList>

namespace benchecf {

inline const QString kCnpj = QStringLiteral("18219329000103");

inline QString N(qint64 v, int w) { return QString::number(v).rightJustified(w, u'0'); }

// The first `linhas` lines of the dump of the ECF whose serial ends in
// `serie`, each ended by a line feed.
inline QByteArray Dump(int serie, int linhas) {
    const QString fab = (QStringLiteral("BE0507756007000") + N(serie, 5)).leftJustified(20) + QStringLiteral(" ") +
                        QStringLiteral("MP-2100 TH FI").leftJustified(20);
    QStringList l;
    l << QStringLiteral("E01") + fab.left(21) +
             QStringLiteral("ECF-IF BEMATECH            MP-2100 TH FI       01.01.01  2010113008591900318219329000103"
                            "TDM002017002036201504012015043000.09.16AC1704 01.00.00");
    // The whole E02 layout: a shorter line is not stored.
    l << (QStringLiteral("E02") + fab + kCnpj + QStringLiteral("0621400540037 ") +
          QStringLiteral("EMPRESA DE TESTE DE DESENV LTDA").leftJustified(40))
             .leftJustified(272);
    int crz = 0, coo = 0, ccf = 0;
    while (l.size() < linhas) {
        ++crz;
        const QString dia = QStringLiteral("2015") + N(1 + (crz / 28) % 12, 2) + N(1 + crz % 28, 2);
        l << QStringLiteral("E12") + fab + QStringLiteral("01") + N(crz, 6) + N(++coo, 6) + QStringLiteral("000003") + dia +
                 dia + QStringLiteral("190256") + N(861482, 14) + QStringLiteral("S");
        for (const char* tot : {"DT     ", "01T1800"})
            l << QStringLiteral("E13") + fab + QStringLiteral("01") + N(crz, 6) + QLatin1String(tot) + N(13450, 13);
        for (const char* tot : {"Sangria        ", "Suprimento     "})
            l << QStringLiteral("E17") + fab + QStringLiteral("01") + N(crz, 6) + QLatin1String(tot) + N(0, 13);
        for (const char* meio : {"Dinheiro       ", "CHEQUE A VISTA ", "CARTAO         "})
            l << QStringLiteral("E18") + fab + QStringLiteral("01") + N(crz, 6) + QLatin1String(meio) + N(130000, 13);
        for (int c = 0; c < 20; ++c) {
            const QString docto = N(++ccf, 6), cupom = N(++coo, 6);
            l << QStringLiteral("E14") + fab + QStringLiteral("01") + docto + cupom + dia + N(121600, 14) + N(0, 13) +
                     QStringLiteral("V") + N(0, 13) + QStringLiteral("V") + N(121600, 14) + QStringLiteral("N") +
                     N(0, 13) + QString(41, u' ') + N(0, 14);
            for (int i = 1; i <= 3; ++i)
                l << QStringLiteral("E15") + fab + QStringLiteral("01") + cupom + docto + N(i, 3) +
                         QStringLiteral("0202423009008 ") + QStringLiteral("Anel de Ouro").leftJustified(100) +
                         QStringLiteral("0002100GR ") + N(26799, 8) + N(0, 8) + N(0, 8) + N(40533, 14) +
                         QStringLiteral("01T1800N") + N(0, 7) + N(0, 13) + N(0, 13) + QStringLiteral("T32");
            l << QStringLiteral("E21") + fab + QStringLiteral("01") + cupom + docto + N(0, 6) +
                     QStringLiteral("Dinheiro       ") + N(121600, 13) + QStringLiteral("N") + N(0, 13);
        }
    }
    l = l.mid(0, linhas);
    return l.join(QStringLiteral("\n")).toLatin1() + "\n";
}

// Writes a dump into the bench's folder as dump<serie>.tdm: its path, or
// empty when it cannot be written whole.
inline QString GravaDump(const QTemporaryDir& dir, int serie, const QByteArray& dump) {
    const QString arquivo = dir.filePath(QStringLiteral("dump%1.tdm").arg(serie));
    QFile f(arquivo);
    if (!f.open(QIODevice::WriteOnly) || f.write(dump) != dump.size()) return {};
    return arquivo;
}

}  // namespace benchecf
