#include "tools/gather/PaginaHtml.h"

#include "common/Rotinasgerais.h"
#include "common/RotinasgeraisArquivos.h"
#include "text/Cp1252.h"

#include <QUrl>

namespace sorvanela {

QString LinkPaginaHtml(int numero, const QString& nome) {
    const QString alvo = QString::fromLatin1(QUrl::toPercentEncoding(nome));
    return QStringLiteral("<br><a href=\"") + alvo + QStringLiteral("\">") + Rotinasgerais::IntComZeros(numero, 2) +
           QStringLiteral(" - ") + Rotinasgerais::TextoHtml(nome) + QStringLiteral("</a>");
}

QStringList LinhasPaginaHtml(const QStringList& nomes) {
    QStringList linhas{
        QStringLiteral("<html>\n<head>\n<title>titulo1</title>\n</head>\n<body>"),
        QStringLiteral("<h2>titulo2</h2>"),
    };
    int numero = 0;
    for (const QString& nome : nomes) linhas << LinkPaginaHtml(++numero, nome);
    linhas << QStringLiteral("<P>&nbsp;</P>") << QStringLiteral("<a href=\"../index.php\">voltar</a>")
           << QStringLiteral("</body>\n</html>");
    return linhas;
}

void GravaPaginaHtml(const QString& arquivo, const QStringList& linhas) {
    bool cabe = true;
    for (const QString& l : linhas) cabe = cabe && text::Cp1252::canEncode(l);
    if (cabe) Rotinasgerais::GravaLinhasTexto(arquivo, linhas);
    else Rotinasgerais::GravaLinhasTextoUtf8(arquivo, linhas);
}

}  // namespace sorvanela
