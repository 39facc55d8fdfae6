/*
 * Turns stored texts into SQL literals, file names and a caption, and walks folder trees; the file
 * count sums over the folder list, so both see the same folders.
 */
#include "tools/xmlcontrol/Geralmiraduto.h"

#include "common/Rotinasgerais.h"

namespace miraduto {

QString TrataDataXmlFirebird(const QString& data) {
    // Month first: "2019-03-05T10:00" gives '03/05/2019', as mid takes 03, 05 and 2019 by
    // position.
    QString texto = data.mid(5, 2) + QLatin1Char('/') + data.mid(8, 2) + QLatin1Char('/') + data.mid(0, 4);
    texto.replace(QLatin1Char('\''), QStringLiteral("''"));
    return QLatin1Char('\'') + texto + QLatin1Char('\'');
}

QStringList PastasDaArvore(const QString& pasta) {
    QStringList pastas;
    Rotinasgerais::ListaSubdiretorios(pasta, pastas, 0, true);
    return pastas;
}

int ContaArquivosArvore(const QString& pasta, const QString& mascara) {
    int n = 0;
    for (const QString& p : PastasDaArvore(pasta)) n += Rotinasgerais::ContaArquivos(mascara, p);
    return n;
}

QString PegaTituloJanela() { return Rotinasgerais::TextoVersao(); }

QString ChaveComoNomeArquivo(const QString& chave) {
    QString r = chave;
    // isLetterOrNumber also accepts accented letters, hence the extra bound of 128.
    for (QChar& c : r)
        if (!(c.isLetterOrNumber() && c.unicode() < 128) && c != QLatin1Char('_') && c != QLatin1Char('-'))
            c = QLatin1Char('_');
    return r;
}

}  // namespace miraduto
