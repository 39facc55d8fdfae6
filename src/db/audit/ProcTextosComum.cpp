#include "db/audit/ProcTextosComum.h"

#include "app/Rotinasgerais.h"
#include "text/Cp1252.h"

#include <QDir>
#include <QFile>

namespace proctextos {

void AdicionaRetornos(QStringList& texto, const std::vector<Coluna>& colunas) {
    texto << QStringLiteral("RETURNS") << QStringLiteral("(");
    for (size_t i = 0; i < colunas.size(); ++i) {
        QString l = QStringLiteral("    ") + QString::fromLatin1(colunas[i].nome) + QLatin1Char(' ') +
                    QString::fromLatin1(colunas[i].tipo);
        if (i + 1 < colunas.size()) l += QLatin1Char(',');
        texto << l;
    }
    texto << QStringLiteral(")");
}

void AdicionaSelecao(QStringList& texto, QStringList& into, const std::vector<Selecao>& selecao) {
    for (size_t i = 0; i < selecao.size(); ++i) {
        QString l = QStringLiteral("        ") + selecao[i].expressao;
        if (i + 1 < selecao.size()) l += QLatin1Char(',');
        texto << l;
        into << selecao[i].alvo;
    }
}

void AdicionaInto(QStringList& texto, const QStringList& into) {
    texto << QStringLiteral("    INTO");
    for (int i = 0; i < into.size(); ++i) {
        QString l = QStringLiteral("        :") + into[i];
        if (i + 1 < into.size()) l += QLatin1Char(',');
        texto << l;
    }
}

void SalvaTexto(const QStringList& linhas, const QString& arquivo) {
    const QString caminho = Rotinasgerais::PastaTmp() + QDir::separator() + arquivo;
    QFile f(caminho);
    if (!f.open(QIODevice::WriteOnly | QIODevice::Truncate))
        throw Rotinasgerais::Erro(QStringLiteral("arquivo ") + caminho + QStringLiteral(" não pode ser gravado: ") +
                                  f.errorString());
    QString tudo;
    for (const QString& l : linhas) tudo += l + QStringLiteral("\r\n");
    const QByteArray b = text::Cp1252::encode(tudo);
    if (f.write(b) != b.size())
        throw Rotinasgerais::Erro(QStringLiteral("arquivo ") + caminho + QStringLiteral(" não pode ser gravado: ") +
                                  f.errorString());
}

QString LiteralSql(const QString& texto) {
    QString t = texto;
    t.replace(QLatin1Char('\''), QStringLiteral("''"));
    return QLatin1Char('\'') + t + QLatin1Char('\'');
}

}  // namespace proctextos
