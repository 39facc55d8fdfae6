#pragma once

// The plan the engine chooses for a benchmarked statement, printed after the
// figures, with a warning for every table of more than 1,000 rows it reads in
// natural order (the whole table, no index): such a statement is not at its
// best plan, and its figure measures the missing index.
#include "Encerramento.h"
#include "fb/Database.h"
#include "fb/Query.h"

#include <firebird/Interface.h>

#include <QRegularExpression>
#include <QSet>
#include <QString>
#include <QStringList>

#include <cstdio>

namespace bench {

constexpr int kLinhasSemIndice = 1000;
constexpr int kLinhasDoPlano = 120;

// The detailed plan of sql, or why there is none.
inline QString Plano(fb::Database& db, fb::Transaction& tr, const QString& sql) {
    Firebird::IMaster* master = Firebird::fb_get_master_interface();
    Firebird::ThrowStatusWrapper st(master->getStatus());
    QString r;
    try {
        const bool utf8 = db.params().connectionCharset.compare(QLatin1String("UTF8"), Qt::CaseInsensitive) == 0;
        const QByteArray texto = utf8 ? sql.toUtf8() : sql.toLatin1();
        Firebird::IStatement* s =
            db.attachment()->prepare(&st, tr.handle(), unsigned(texto.size()), texto.constData(),
                                     unsigned(db.params().dialect), Firebird::IStatement::PREPARE_PREFETCH_DETAILED_PLAN);
        const char* p = s->getPlan(&st, true);
        r = QString::fromLatin1(p ? p : "").trimmed();
        s->free(&st);
    } catch (const Firebird::FbException& e) {
        char texto[1024];
        master->getUtilInterface()->formatStatus(texto, sizeof texto, e.getStatus());
        r = QStringLiteral("(no plan: %1)").arg(QString::fromLatin1(texto));
    }
    st.dispose();
    return r;
}

// The tables of more than kLinhasSemIndice rows the plan reads in natural
// order, as "TABLE (rows)".
inline QStringList LeiturasNaturais(fb::Database& db, fb::Transaction& tr, const QString& plano) {
    static const QRegularExpression re(QStringLiteral(R"re(Table "([A-Z0-9_$]+)"(?: as(?: "[^"]+")+)? Full Scan)re"));
    QStringList r;
    QSet<QString> vistas;
    for (auto it = re.globalMatch(plano); it.hasNext();) {
        const QString tabela = it.next().captured(1);
        if (vistas.contains(tabela)) continue;
        vistas.insert(tabela);
        fb::Query q(db, &tr);
        q.setSql(QStringLiteral("SELECT COUNT(*) FROM \"%1\"").arg(tabela));
        q.Open();
        const int linhas = q.Fields(0).AsInteger();
        q.Close();
        if (linhas > kLinhasSemIndice) r << QStringLiteral("%1 (%2 rows)").arg(tabela).arg(linhas);
    }
    return r;
}

// Reads the plan of the statement the benchmark nome runs, once per name,
// and prints it when the benchmarks are done.
inline void MostraPlano(const QString& nome, fb::Database& db, fb::Transaction& tr, const QString& sql) {
    static QSet<QString> feitos;
    if (feitos.contains(nome)) return;
    feitos.insert(nome);
    const QString plano = Plano(db, tr, sql);
    const QStringList naturais = LeiturasNaturais(db, tr, plano);
    // A long OR list makes a plan of hundreds of lines: its head is enough.
    QStringList linhas = plano.split(QLatin1Char('\n'));
    if (linhas.size() > kLinhasDoPlano) {
        const qsizetype resto = linhas.size() - kLinhasDoPlano;
        linhas = linhas.mid(0, kLinhasDoPlano);
        linhas << QStringLiteral("    ... (%1 more lines)").arg(resto);
    }
    QString texto = QStringLiteral("\n== Plan of %1\n%2\n").arg(nome, linhas.join(QLatin1Char('\n')));
    for (const QString& n : naturais) texto += QStringLiteral("!! NATURAL read of %1\n").arg(n);
    AoEncerrar([texto] { std::fputs(texto.toLocal8Bit().constData(), stdout); });
}

}  // namespace bench
