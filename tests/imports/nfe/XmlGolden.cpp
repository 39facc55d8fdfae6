/*
 * Brings two sources to one text form so that they compare as plain strings: the rows a memory
 * sink collected and the blocks of a hand-written golden file. Both go through Bloco, so column
 * order on either side is irrelevant, while row order counts. Bloco upper-cases the table alone,
 * so golden files must write their column names in upper case.
 */
#include "XmlGolden.h"

#include "imports/nfe/SinkLinhasXml.h"

#include "TestSupport.h"

#include <gtest/gtest.h>

#include <QFile>

#include <stdexcept>

namespace xmlgolden {

QString Fixture(const QString& nome) { return testsupport::fixturePath(QStringLiteral("nfe/leitores/") + nome); }

// A number as its literal writes it: the digits with the scale's decimals.
QString Numero(const fb::Decimal& d) {
    QString t = QString::number(d.value < 0 ? -d.value : d.value);
    if (d.scale < 0) {
        const int casas = -d.scale;
        // Pads so that a digit stays before the point: value 5 with scale -2 becomes "005", then
        // "0.05". The sign is kept out of this count.
        if (t.size() <= casas) t = QString(casas - t.size() + 1, QLatin1Char('0')) + t;
        t.insert(t.size() - casas, QLatin1Char('.'));
    }
    return d.value < 0 ? QLatin1Char('-') + t : t;
}

QString Literal(const fb::Value& v) {
    if (const auto* d = std::get_if<fb::Decimal>(&v.storage())) return Numero(*d);
    if (std::holds_alternative<QString>(v.storage())) return QLatin1Char('\'') + v.toString() + QLatin1Char('\'');
    return v.toString();
}

// A row as a block: its table, then "COLUMN value" for every column that is
// not NULL, the columns in name order.
QString Bloco(const QString& tabela, QStringList colunas) {
    // Sorts whole "COLUMN value" lines.
    colunas.sort();
    return (QStringList{tabela.toUpper()} + colunas).join(QLatin1Char('\n'));
}

QStringList Blocos(const SinkMemoriaXml& sink) {
    QStringList r;
    for (const auto& l : sink.Linhas) {
        QStringList c;
        for (qsizetype i = 0; i < l.colunas.size(); ++i)
            if (!l.valores[size_t(i)].isNull()) c << l.colunas[i].toUpper() + QLatin1Char(' ') + Literal(l.valores[size_t(i)]);
        r << Bloco(l.tabela, c);
    }
    return r;
}

// The rows of a golden file: blocks separated by blank lines, '#' lines
// are comments.
QStringList Esperado(const QString& nome) {
    QFile f(Fixture(nome));
    if (!f.open(QIODevice::ReadOnly)) throw std::runtime_error(("sem " + nome).toStdString());
    QStringList blocos, atual;
    auto fecha = [&] {
        if (!atual.isEmpty()) blocos << Bloco(atual.first(), atual.mid(1));
        atual.clear();
    };
    for (const QString& linha : QString::fromUtf8(f.readAll()).split(QLatin1Char('\n'))) {
        // Skipped before the blank test, so a comment inside a block does not end it.
        if (linha.startsWith(QLatin1Char('#'))) continue;
        // Kept lines are not trimmed: a trailing space counts as a difference.
        if (linha.trimmed().isEmpty()) fecha();
        else atual << linha;
    }
    // The last block may have no blank line after it.
    fecha();
    return blocos;
}

void ComparaBlocos(const QStringList& obtido, const QStringList& esperado) {
    // Stops at the shorter list to keep both indexes valid; the size check below reports missing
    // or extra rows.
    for (qsizetype i = 0; i < std::min(obtido.size(), esperado.size()); ++i)
        EXPECT_EQ(obtido[i], esperado[i]) << "row " << i + 1;
    EXPECT_EQ(obtido.size(), esperado.size());
}

void SinkQueRecusa::EntregaLinha(const QString& tabela, const QStringList& colunas, const std::vector<int>& tipos,
                                 std::vector<fb::Value>&& valores, QStringList& avisos) {
    // Throws before the base call, so a refused row never reaches Linhas.
    if (tabela == recusada_) throw std::runtime_error("linha recusada");
    SinkMemoriaXml::EntregaLinha(tabela, colunas, tipos, std::move(valores), avisos);
}

}  // namespace xmlgolden
