/*
 * Turns the tool's table list and alias grid into tagged text lines and back. Saving goes from
 * CelulasLinha through TextoVirgulas to a tagged line; loading cuts the tag off, splits the rest
 * with ValoresVirgulas and puts the values in place with DefineCelula. The two comma-text
 * functions must stay mirror images, since what one quotes the other has to unquote. Both
 * directions start at grid row 1 and leave row 0 alone.
 */
#include "tools/structure/pdxdbase/ProjetoFerramenta.h"

#include "common/Rotinasgerais.h"
#include "text/Cp1252.h"
#include "text/LeitorLinhas.h"
#include "text/TextoNaJanela.h"

#include <QFile>
#include <QTableWidget>

namespace pranchelo {

namespace {

const QString kTabela = QStringLiteral("A001");
const QString kAlias = QStringLiteral("B001");
// Cells written per alias row, whatever the width of the grid.
constexpr int kColunas = 4;

// A blank or a control character, NUL included: passed over between values.
bool Controle(QChar c) { return c.unicode() <= 32; }

}  // namespace

// The quoting test matches the stops of ValoresVirgulas: an unquoted value ends there at a comma
// or at a character up to 32, so a cell holding one must be quoted to come back whole. The cells
// C:\My Data, an empty one and X become "C:\My Data",,X.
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
    // Each pass consumes something: an empty unquoted value arises only at a comma, and that comma
    // is stepped over below. For ",b" the first pass gives an empty value and the second gives b.
    // A comma at the very end adds no value, so "a,,," yields three values, not four;
    // LeArquivoProjeto makes up for the short list.
    while (i < n) {
        QString valor;
        if (texto[i] == QLatin1Char('"')) {
            ++i;
            while (i < n) {
                if (texto[i] == QLatin1Char('"')) {
                    // A doubled mark must be tested before the closing one, or a value such as
                    // "a""b" would end after the a. A quoted value with no closing mark runs to
                    // the end of the text.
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
    // An existing item is changed in place, so its flags and formatting stay; a new one passes
    // into the grid's ownership.
    if (QTableWidgetItem* item = grade->item(linha, coluna)) item->setText(text::TextoParaJanela(texto));
    else grade->setItem(linha, coluna, new QTableWidgetItem(text::TextoParaJanela(texto)));
}

int CompactaGradeAliases(QTableWidget* grade) {
    int linha = 0;
    for (; linha < grade->rowCount(); ++linha) {
        // The cells are joined with characters that the trimming below also strips, so a row of
        // blank cells shrinks to nothing. With a header, a filled row, a blank row and another
        // filled row, the grid is cut to two rows and 2 is returned.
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

bool GravaArquivoProjeto(const QString& arquivo, const QStringList& tabelas, const QTableWidget* grade, QString* erro) {
    QStringList linhas;
    for (const QString& t : tabelas) linhas << kTabela + t;
    for (int r = 1; r < grade->rowCount(); ++r) {
        // Cut or padded to exactly kColunas cells, so a wider or narrower grid still gives lines
        // of the same shape.
        QStringList celulas = CelulasLinha(grade, r).mid(0, kColunas);
        while (celulas.size() < kColunas) celulas << QString();
        linhas << kAlias + TextoVirgulas(celulas);
    }
    try {
        Rotinasgerais::GravaLinhasTexto(arquivo, linhas);
        return true;
    } catch (const Rotinasgerais::Erro& e) {
        if (erro) *erro = QString::fromUtf8(e.what());
        return false;
    }
}

bool LeArquivoProjeto(const QString& arquivo, QStringList& tabelas, QTableWidget* grade, QString* relato) {
    // Emptied before anything can fail, so every refusal leaves the list empty. The grid is first
    // touched after the last check.
    tabelas.clear();
    const auto falha = [&](const QString& motivo) {
        if (relato) *relato = QStringLiteral("arquivo ") + arquivo + QStringLiteral(" não lido, o projeto ficou como estava: ") + motivo;
        return false;
    };
    text::TextoLido lido;
    QString erro;
    if (!text::LeArquivoTexto(arquivo, lido, &erro)) return falha(erro);
    // A line holding a NUL would name a table or an alias cut at it, or be
    // left out: the file is refused, naming the line.
    if (!lido.Relatorio.LinhasComNul().isEmpty()) {
        return falha(lido.Relatorio.RecusaNul());
    }
    QStringList lidas;
    QList<QStringList> aliases;
    // Rows are gathered apart from the grid, because the whole file must be known to be usable
    // before a cell changes. A "B001" line with nothing after its tag still counts as a row, an
    // empty one.
    for (const QByteArray& linha : std::as_const(lido.Linhas)) {
        const QString texto = text::Cp1252::decode(linha);
        if (texto.startsWith(kTabela)) lidas << texto.mid(kTabela.size());
        else if (texto.startsWith(kAlias)) aliases << ValoresVirgulas(texto.mid(kAlias.size()));
    }
    if (lido.Linhas.isEmpty()) return falha(QStringLiteral("o arquivo está vazio"));
    if (lidas.isEmpty() && aliases.isEmpty())
        return falha(QStringLiteral("nenhuma linha de tabela (") + kTabela + QStringLiteral(") nem de alias (") + kAlias +
                     QStringLiteral(") no arquivo"));
    tabelas = lidas;
    int linhaGrade = 1;
    for (const QStringList& valores : std::as_const(aliases)) {
        if (linhaGrade >= grade->rowCount()) grade->setRowCount(linhaGrade + 1);
        // value(k) gives an empty text past the end of the list, so a short row blanks the
        // remaining cells instead of leaving old text there. Values beyond the last column are
        // dropped.
        for (int k = 0; k < grade->columnCount(); ++k) DefineCelula(grade, linhaGrade, k, valores.value(k));
        ++linhaGrade;
    }
    // What the reading found (a file written in UTF-8, a last line without
    // its end) is said beside the project read.
    if (relato) *relato = lido.Relatorio.Aviso();
    return true;
}

}  // namespace pranchelo
