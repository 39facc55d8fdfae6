/*
 * Writes a fixed set of NF-e files to disk and returns the folders that hold them, in order. Gera
 * asks Nota for the text of each file and numbers the notes on from folder to folder, so that no
 * two share a key.
 */
#pragma once

// The notes Miraduto's benchmarks read: kPastas folders of kPorPasta
// authorised notes of some forty items each, written under a root folder.

#include <QByteArray>
#include <QDir>
#include <QFile>
#include <QString>
#include <QStringList>

namespace benchmiraduto {

constexpr int kPastas = 10;
constexpr int kPorPasta = 200;

// One authorised note of some forty items, about 10 KB.
inline QByteArray Nota(int n) {
    // n is padded to nine digits between 25 fixed ones and ten more, 44 in all: n = 605 gives
    // 000000605. Id and chNFe both take this value, which keeps them in agreement.
    const QByteArray chave = QByteArray("2919041111111100011155001") + QByteArray::number(n).rightJustified(9, '0') +
                             "1000000010";
    QByteArray itens;
    for (int i = 1; i <= 40; ++i)
        itens += "<det nItem=\"" + QByteArray::number(i) + "\"><prod><cProd>" + QByteArray::number(i) +
                 "</cProd><xProd>PRODUTO DE TESTE NUMERO " + QByteArray::number(i) +
                 "</xProd><NCM>22030000</NCM><CFOP>5102</CFOP><qCom>1.0000</qCom><vProd>10.00</vProd></prod>"
                 "<imposto><ICMS><ICMS00><CST>00</CST><vICMS>1.80</vICMS></ICMS00></ICMS></imposto></det>\n";
    return "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n<nfeProc versao=\"4.00\" xmlns=\"http://www.portalfiscal.inf.br/nfe\">"
           "<NFe><infNFe Id=\"NFe" + chave + "\" versao=\"4.00\"><ide><dhEmi>2019-04-05T10:00:00-03:00</dhEmi></ide>"
           "<emit><CNPJ>11111111000111</CNPJ><xNome>EMITENTE</xNome></emit><dest><CNPJ>22222222000122</CNPJ></dest>\n" +
           itens + "</infNFe></NFe><protNFe versao=\"4.00\"><infProt><chNFe>" + chave +
           "</chNFe><cStat>100</cStat></infProt></protNFe></nfeProc>\n";
}

inline QStringList Gera(const QString& raiz) {
    QStringList pastas;
    for (int p = 0; p < kPastas; ++p) {
        const QString pasta = raiz + QStringLiteral("/p") + QString::number(p);
        QDir().mkpath(pasta);
        pastas << QDir::toNativeSeparators(pasta);
        for (int i = 0; i < kPorPasta; ++i) {
            // WriteOnly truncates, so a file left by an earlier run is replaced; f closes at the
            // end of each turn.
            QFile f(pasta + QStringLiteral("/n") + QString::number(i) + QStringLiteral(".xml"));
            f.open(QIODevice::WriteOnly);
            // File 5 of folder 3 is note 3 x 200 + 5 = 605; the last is 1999.
            f.write(Nota(p * kPorPasta + i));
        }
    }
    return pastas;
}

}  // namespace benchmiraduto
