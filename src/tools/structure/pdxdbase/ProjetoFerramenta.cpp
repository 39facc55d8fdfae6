#include "tools/structure/pdxdbase/ProjetoFerramenta.h"

#include "common/Rotinasgerais.h"
#include "text/Cp1252.h"
#include "text/LeitorLinhas.h"

#include <QFile>
#include <QTableWidget>

namespace pranchelo {

namespace {

const QString kTabela = QStringLiteral("A001");
const QString kAlias = QStringLiteral("B001");
constexpr int kColunas = 4;

bool Controle(QChar c) { return c.unicode() >= 1 && c.unicode() <= 32; }

}  // namespace

QString TextoVirgulas(const QStringList& celulas) {
    QStringList partes;
    for (const QString& c : celulas) {
        bool cita = false;
        for (QChar ch : c) cita = cita || ch.unicode() <= 32 || ch == QLatin1Char('"') || ch == QLatin1Char(',');
        if (!cita) {
            partes << c;
            continue;
        }
        QString t = c;
        t.replace(QLatin1Char('"'), QStringLiteral("\"\""));
        partes << QLatin1Char('"') + t + QLatin1Char('"');
    }
    return partes.join(QLatin1Char(','));
}

QStringList ValoresVirgulas(const QString& texto) {
    QStringList valores;
    qsizetype i = 0;
    const qsizetype n = texto.size();
    while (i < n && Controle(texto[i])) ++i;
    while (i < n) {
        QString valor;
        if (texto[i] == QLatin1Char('"')) {
            ++i;
            while (i < n) {
                if (texto[i] == QLatin1Char('"')) {
                    if (i + 1 < n && texto[i + 1] == QLatin1Char('"')) {
                        valor += QLatin1Char('"');
                        i += 2;
                        continue;
                    }
                    ++i;
                    break;
                }
                valor += texto[i++];
            }
        } else {
            const qsizetype inicio = i;
            while (i < n && texto[i].unicode() > 32 && texto[i] != QLatin1Char(',')) ++i;
            valor = texto.mid(inicio, i - inicio);
        }
        valores << valor;
        while (i < n && Controle(texto[i])) ++i;
        if (i < n && texto[i] == QLatin1Char(',')) {
            ++i;
            while (i < n && Controle(texto[i])) ++i;
        }
    }
    return valores;
}

QStringList CelulasLinha(const QTableWidget* grade, int linha) {
    QStringList c;
    for (int k = 0; k < grade->columnCount(); ++k) {
        const QTableWidgetItem* item = grade->item(linha, k);
        c << (item ? item->text() : QString());
    }
    return c;
}

void DefineCelula(QTableWidget* grade, int linha, int coluna, const QString& texto) {
    if (QTableWidgetItem* item = grade->item(linha, coluna)) item->setText(texto);
    else grade->setItem(linha, coluna, new QTableWidgetItem(texto));
}

int CompactaGradeAliases(QTableWidget* grade) {
    int linha = 0;
    for (; linha < grade->rowCount(); ++linha) {
        QString junto = CelulasLinha(grade, linha).join(QStringLiteral("\r\n"));
        qsizetype a = 0, b = junto.size();
        while (a < b && junto[a].unicode() <= 32) ++a;
        while (b > a && junto[b - 1].unicode() <= 32) --b;
        if (a == b) {
            grade->setRowCount(linha);
            break;
        }
    }
    return linha;
}

bool GravaArquivoProjeto(const QString& arquivo, const QStringList& tabelas, const QTableWidget* grade) {
    QStringList linhas;
    for (const QString& t : tabelas) linhas << kTabela + t;
    for (int r = 1; r < grade->rowCount(); ++r) {
        QStringList celulas = CelulasLinha(grade, r).mid(0, kColunas);
        while (celulas.size() < kColunas) celulas << QString();
        linhas << kAlias + TextoVirgulas(celulas);
    }
    try {
        Rotinasgerais::GravaLinhasTexto(arquivo, linhas);
        return true;
    } catch (const Rotinasgerais::Erro&) {
        return false;
    }
}

bool LeArquivoProjeto(const QString& arquivo, QStringList& tabelas, QTableWidget* grade) {
    tabelas.clear();
    text::TextoLido lido;
    if (!text::LeArquivoTexto(arquivo, lido)) return false;
    int linhaGrade = 1;
    for (qsizetype i = 0; i < lido.Linhas.size(); ++i) {
        // A line holding a NUL names no table and no alias.
        if (lido.Relatorio.TemNul(int(i + 1))) continue;
        const QString texto = text::Cp1252::decode(lido.Linhas[i]);
        if (texto.startsWith(kTabela)) {
            tabelas << texto.mid(kTabela.size());
        } else if (texto.startsWith(kAlias)) {
            if (linhaGrade >= grade->rowCount()) grade->setRowCount(linhaGrade + 1);
            const QStringList valores = ValoresVirgulas(texto.mid(kAlias.size()));
            for (int k = 0; k < grade->columnCount(); ++k) DefineCelula(grade, linhaGrade, k, valores.value(k));
            ++linhaGrade;
        }
    }
    return true;
}

}  // namespace pranchelo
