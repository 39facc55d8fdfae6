/*
 * Changes a Firebird layout step by step: adding, filling, widening and dropping columns, and
 * making keys and indexes, each step preceded by a test of the catalogue that skips what is
 * already done. Most statements go through ExecutaUnidade, which commits them on the caller's
 * transaction with a retaining commit, so that transaction stays open from one unit to the next.
 * Steps that need older row versions gone end the transactions outright first, and index builds
 * that must not wait run in a short transaction of their own. The Alvo passed in is the shared
 * state: its two queries are reused by nearly every step, so a result left open in them does not
 * survive a call. Some failures come back as text for the caller to report, others as exceptions.
 */
#include "db/schema/Adaptacao.h"

#include "common/Rotinasfirebird.h"
#include "fb/Catalog.h"
#include "fb/Error.h"

#include <algorithm>
#include <memory>
#include <vector>

namespace adaptacao {

using namespace Rotinasfirebird;

// ParamCheck is off while the statements run and is put back on both the normal and the failing
// path, because the catalogue tests share this same command. The statements run in list order, and
// an error in one skips the rest and undoes those before it.
void ExecutaUnidade(Alvo& a, const QStringList& comandos) {
    try {
        a.tr.EnsureStarted();
        for (const QString& sql : comandos) {
            a.cmd.Close();
            a.cmd.ParamCheck = false;
            a.cmd.SQL().clear();
            a.cmd.SQL() << sql;
            a.cmd.ExecSQL();
        }
        a.cmd.Close();
        a.cmd.ParamCheck = true;
        // A retaining commit makes the unit permanent but keeps the transaction's context, so the
        // next unit goes on without a new start. That kept context is also why CommitCompleto
        // exists.
        a.tr.CommitRetaining();
    } catch (...) {
        a.cmd.Close();
        a.cmd.ParamCheck = true;
        // A failure of the rollback itself is swallowed here, so that the rethrow below still
        // carries the error that broke the unit.
        try {
            if (a.tr.InTransaction()) a.tr.RollbackRetaining();
        } catch (...) {
        }
        throw;
    }
}

// The call is qualified because inside this namespace the plain name finds this function first and
// hides the one brought in by the using directive.
qint64 ValorInteiro(Alvo& a, const QString& sql) { return Rotinasfirebird::ValorInteiro(a.db, a.tr, sql); }

// FIRST 1 in the inner select stops at the first match, so the outer count is 0 or 1 whatever the
// size of the table. The condition is pasted in as SQL text, without the word WHERE.
bool TemLinhas(Alvo& a, const QString& tabela, const QString& condicao) {
    QString sql = QStringLiteral("SELECT COUNT(*) FROM (SELECT FIRST 1 1 AS X FROM ") + tabela;
    if (!condicao.isEmpty()) sql += QStringLiteral(" WHERE ") + condicao;
    return ValorInteiro(a, sql + QStringLiteral(")")) > 0;
}

void CopiaAntesDeDescartar(Alvo& a, const QString& tabela) {
    if (!TemLinhas(a, tabela)) return;
    const QString copia = QStringLiteral("ANT_") + tabela;
    const std::vector<fb::ColumnInfo> colunas = fb::catalog::Columns(a.db, tabela);
    QStringList nomes;
    for (const fb::ColumnInfo& c : colunas) nomes << c.name;
    if (!ExisteTabela(a.cmd, copia)) {
        QStringList defs;
        for (const fb::ColumnInfo& c : colunas) {
            QString tipo = c.sqlType();
            // Text columns carry their own character set into the copy; without it the new column
            // would take the database's default, and some text might not convert.
            const bool texto = c.typeName == QLatin1String("CHAR") || c.typeName == QLatin1String("VARCHAR") ||
                               (c.typeName == QLatin1String("BLOB") && c.subType == 1);
            if (texto && !c.charset.isEmpty()) tipo += QStringLiteral(" CHARACTER SET ") + c.charset;
            defs << c.name + QLatin1Char(' ') + tipo;
        }
        // The table is committed before it is filled, since Firebird does not let a transaction
        // write rows into a table it has created and not yet committed.
        ExecutaUnidade(a, {QStringLiteral("CREATE TABLE ") + copia + QStringLiteral(" (") + defs.join(QStringLiteral(", ")) +
                               QStringLiteral(")")});
    }
    // Separates two cuts: a copy table left without rows is filled now, while one that has rows
    // was filled by a unit that committed whole.
    if (TemLinhas(a, copia)) return;
    // The same list of names serves both the insert and the select, so values are matched by name
    // and not by position in either table.
    const QString lista = nomes.join(QStringLiteral(", "));
    ExecutaUnidade(a, {QStringLiteral("INSERT INTO ") + copia + QStringLiteral(" (") + lista + QStringLiteral(") SELECT ") +
                           lista + QStringLiteral(" FROM ") + tabela});
}

void DescartaColuna(Alvo& a, const QString& tabela, const QString& coluna) {
    if (!ExisteCampo(a.qr, tabela, coluna)) return;
    // The copy is committed before the drop starts, and an error in it leaves this method before
    // the column is touched. A column holding nothing but NULL is dropped without a copy.
    if (TemLinhas(a, tabela, coluna + QStringLiteral(" IS NOT NULL"))) CopiaAntesDeDescartar(a, tabela);
    ExecutaUnidade(a, {QStringLiteral("ALTER TABLE ") + tabela + QStringLiteral(" DROP ") + coluna});
}

namespace {

// Ends every transaction of the connection and starts the adaptation's own
// again: a change that checks or indexes the rows (NOT NULL, a key) then
// sees no version of a row from before the fill.
void CommitCompleto(Alvo& a) {
    // The queries are closed before the commits, as they may still hold the tables about to be
    // changed. The restart at the end lets the callers go straight on with their next unit.
    a.cmd.Close();
    a.qr.Close();
    if (a.tr.InTransaction()) a.tr.Commit();
    if (a.db.DefaultTransaction().InTransaction()) a.db.DefaultTransaction().Commit();
    a.tr.StartTransaction();
}

}  // namespace

// Makes no test for an existing key: a table that has one makes the statement fail, so the caller
// checks first, as CompletaColuna does. Firebird also requires the column to be NOT NULL already.
void AdicionaChavePrimaria(Alvo& a, const QString& tabela, const QString& coluna) {
    CommitCompleto(a);
    ExecutaUnidade(a, {QStringLiteral("ALTER TABLE ") + tabela + QStringLiteral(" ADD PRIMARY KEY (") + coluna +
                           QStringLiteral(")")});
}

// Works out what is missing, then runs the stages in a fixed order: add, generator, fill, NOT
// NULL, key. Each later stage relies on the earlier ones. For a new NOT NULL key column, the add
// leaves NULL in the old rows, the generator numbers them, and then the two constraints can be
// accepted.
bool CompletaColuna(Alvo& a, const Coluna& c) {
    const QString& t = c.tabela;
    bool adicionou = false;
    if (!ExisteCampo(a.qr, t, c.coluna)) {
        // The add and its move are one unit; the column comes nullable and
        // is declared NOT NULL only once its rows hold a value.
        QStringList cmds{QStringLiteral("ALTER TABLE ") + t + QStringLiteral(" ADD ") + c.coluna + QLatin1Char(' ') + c.tipo};
        if (c.posicao > 0)
            cmds << QStringLiteral("ALTER TABLE ") + t + QStringLiteral(" alter ") + c.coluna + QStringLiteral(" POSITION ") +
                        QString::number(c.posicao);
        ExecutaUnidade(a, cmds);
        adicionou = true;
    }
    // What is left of the step: found again by its own test after a cut.
    const bool faltaNotNull = c.notNull && !CampoNotNull(a.qr, t, c.coluna);
    // A table that already has a primary key, even on another column, keeps it.
    const bool faltaChave = c.chavePrimaria && fb::catalog::PrimaryKey(a.db, t).isEmpty();
    const bool faltaGenerator =
        c.preenche == Preenche::Chave && (!fb::catalog::GeneratorExists(a.db, NomeGenerator(t)) ||
                                          !fb::catalog::ProcedureExists(a.db, NomeProcedureGenerator(t)));
    const QString nulo = c.coluna + QStringLiteral(" IS NULL");
    bool preencher = adicionou || faltaNotNull;
    // A nullable column gives no sign in the catalogue that its fill was cut short, so its rows
    // are searched for NULL instead.
    if (!preencher && c.preenche == Preenche::Valor && !c.notNull && !c.preencheSoAoAdicionar)
        preencher = TemLinhas(a, t, nulo);
    // A fill tied to the add is left out when the column was already there, so NULLs written later
    // stay as they are.
    if (c.preenche == Preenche::Valor && c.preencheSoAoAdicionar && !adicionou) preencher = false;

    if (c.preenche == Preenche::Chave && (preencher || faltaGenerator)) {
        // The table's generator, placed after the keys already given.
        CriaGenerator_Procedure2(a.cmd, t);
        // The highest key is read before the fill, so the generated numbers start beyond it. With
        // keys 5 and 9 stored, maior is 9 and the generator is placed by it before any NULL row
        // takes a number. This also runs when no row needs filling but the generator or its
        // procedure is missing.
        const qint64 maior = ValorInteiro(a, QStringLiteral("SELECT MAX(") + c.coluna + QStringLiteral(") FROM ") + t);
        AcertaGenerator(a.cmd, t, maior);
    }
    if (preencher && c.preenche == Preenche::Valor) {
        ExecutaUnidade(a, {QStringLiteral("UPDATE ") + t + QStringLiteral(" SET ") + c.coluna + QStringLiteral(" = ") +
                               c.valor + QStringLiteral(" WHERE ") + nulo});
    } else if (preencher && c.preenche == Preenche::Chave) {
        ExecutaUnidade(a, {QStringLiteral("UPDATE ") + t + QStringLiteral(" SET ") + c.coluna + QStringLiteral(" = GEN_ID(") +
                               NomeGenerator(t) + QStringLiteral(", 1) WHERE ") + nulo});
    }
    if (faltaNotNull) {
        CommitCompleto(a);
        ExecutaUnidade(a, {QStringLiteral("ALTER TABLE ") + t + QStringLiteral(" ALTER ") + c.coluna +
                               QStringLiteral(" SET NOT NULL")});
    }
    if (faltaChave) AdicionaChavePrimaria(a, t, c.coluna);
    return adicionou;
}

// Names are trimmed and put in upper case because the column is then found by exact comparison
// with the catalogue. An unsupported type raises an error, but not before the table and column are
// found.
bool AlargaColuna(Alvo& a, const QString& tabela, const QString& coluna, const QString& tipo) {
    const QString t = tabela.trimmed().toUpper();
    const QString c = coluna.trimmed().toUpper();
    const QString novo = tipo.trimmed().toUpper();
    if (!ExisteTabela(a.cmd, t)) return false;
    const std::vector<fb::ColumnInfo> colunas = fb::catalog::Columns(a.db, t);
    const auto atual = std::find_if(colunas.begin(), colunas.end(), [&c](const fb::ColumnInfo& x) { return x.name == c; });
    if (atual == colunas.end()) return false;
    bool estreita = false;
    if (novo == QLatin1String("BIGINT")) {
        // A scale other than 0 means the integer stores decimals, so such a column is left alone.
        estreita = atual->scale == 0 &&
                   (atual->typeName == QLatin1String("SMALLINT") || atual->typeName == QLatin1String("INTEGER"));
    } else if (novo.startsWith(QLatin1String("VARCHAR(")) && novo.endsWith(QLatin1Char(')'))) {
        bool ok = false;
        // Takes the text between the parentheses: "VARCHAR(14)" has 11 characters, so 2 are read
        // from position 8, giving 14. A VARCHAR(10) column is then widened, while a VARCHAR(20)
        // one is left as it is.
        const int largura = novo.mid(8, novo.size() - 9).trimmed().toInt(&ok);
        if (!ok || largura <= 0) throw fb::Error(QStringLiteral("largura inválida: ") + tipo);
        estreita = (atual->typeName == QLatin1String("VARCHAR") || atual->typeName == QLatin1String("CHAR")) &&
                   atual->length < largura;
    } else {
        throw fb::Error(QStringLiteral("tipo sem alargamento: ") + tipo);
    }
    if (!estreita) return false;
    ExecutaUnidade(a, {QStringLiteral("ALTER TABLE ") + t + QStringLiteral(" ALTER ") + c + QStringLiteral(" TYPE ") + novo});
    return true;
}

QStringList AlargaInscricoes(Alvo& a) {
    struct Inscricao {
        const char* tabela;
        const char* coluna;
        const char* tipo;
    };
    // A 14-digit number does not fit an INTEGER, whose maximum of 2147483647 has 10 digits, but
    // does fit a BIGINT.
    static const Inscricao inscricoes[] = {
        {"OS_CONTRIB_INSCRITO_1", "INSCRICAO", "BIGINT"},
        {"OS_CONTRIB_INSCRITO_2", "INSCRICAO", "BIGINT"},
        {"OS_CONTRIB_OS", "INSCRICAO", "BIGINT"},
        {"OS_CONTRIB_OS_ROT_SUGERIDO", "INSCRICAO", "BIGINT"},
        {"ZUF_ARREC_CONTRIB_PGM", "INSCRICAO", "BIGINT"},
        {"ZUF_CONTRIB_REC", "INSCRICAO", "BIGINT"},
        {"ZUF_CONTRIB_INSCRITO", "INSCRICAO", "VARCHAR(14)"},
        {"ZUF_CONTADOR_EMP", "INSCRICAO", "VARCHAR(14)"},
        {"VIST_CONTRIB", "INSCRICAO", "BIGINT"},
        {"VIST_PROC_CAD2", "CONTRIBUINTE", "BIGINT"},
    };
    QStringList recusas;
    for (const Inscricao& i : inscricoes) {
        // The try sits inside the loop so that one refusal does not stop the rest; ExecutaUnidade
        // has by then rolled back the failed statement.
        try {
            AlargaColuna(a, QString::fromLatin1(i.tabela), QString::fromLatin1(i.coluna), QString::fromLatin1(i.tipo));
        } catch (const std::exception& e) {
            // The library's own error gives its message directly; any other exception offers only
            // what(), read here as UTF-8.
            const auto* f = dynamic_cast<const fb::Error*>(&e);
            recusas << QLatin1String(i.tabela) + QLatin1Char('.') + QLatin1String(i.coluna) + QStringLiteral(" não alargada: ") +
                           (f ? f->message() : QString::fromUtf8(e.what()));
        }
    }
    return recusas;
}

const std::vector<ChaveUnica>& ChavesDasImportacoes() {
    // Built once, on the first call, so the reference returned stays valid while the program runs.
    // In the key joined from several columns the separator keeps neighbours apart: ID 1 with page
    // 23 gives "1|23", ID 12 with page 3 gives "12|3". Joining with a NULL gives NULL, which takes
    // an incomplete line out of the key.
    static const std::vector<ChaveUnica> chaves{
        // The import refuses an extract whose identification is stored; an
        // extract without one is imported with a warning, so an empty
        // identification is no key.
        {QStringLiteral("UX_ZUF01_ID_ARQ_ZUF_ID"), QStringLiteral("ZUF01_ID_ARQ_ZUF"),
         QStringLiteral("NULLIF(TRIM(CAMPO_ID), '')"), true},
        // An order already stored is skipped by every later import.
        {QStringLiteral("UX_OS_ORDEM_SERV1_NUMERO"), QStringLiteral("OS_ORDEM_DE_SERVICO_1"), QStringLiteral("NUMERO")},
        // An item line of an audit-management report is known by its ID,
        // page, date, document and item number: a report already stored is
        // refused or replaced line by line. A line missing one of them is no
        // key.
        {QStringLiteral("UX_AX001_ITEMS_MOV_ITEM"), QStringLiteral("AX001_ITEMS_MOV"),
         QStringLiteral("ID || '|' || FOLHA || '|' || DATA || '|' || NUMDOC || '|' || ITEM"), true},
    };
    return chaves;
}

namespace {

// Runs the index statement in a transaction that reserves its table without
// waiting: false when another transaction has written the table and not
// ended (building the index would wait for it).
bool ExecutaReservando(Alvo& a, const QString& tabela, const QString& sql) {
    // Runs at most twice. If the first reservation meets a lock and a.tr is open, that transaction
    // may be the one in the way, so it is committed and the reservation tried again; a second
    // conflict must come from elsewhere and returns false. Errors other than a conflict are
    // raised.
    for (int tentativa = 0;; ++tentativa) {
        fb::Transaction t(a.db);
        t.ProtectedRead = QStringList{tabela};
        try {
            t.StartTransaction();
        } catch (const fb::Error& e) {
            if (e.gdsCode() != fb::gds::lock_conflict && e.gdsCode() != fb::gds::deadlock) throw;
            if (tentativa > 0 || !a.tr.InTransaction()) return false;
            // The opening's own writes are confirmed first.
            a.cmd.Close();
            a.qr.Close();
            a.tr.Commit();
            continue;
        }
        try {
            a.db.ExecuteImmediate(sql, &t);
            t.Commit();
        } catch (...) {
            if (t.InTransaction()) t.Rollback();
            throw;
        }
        return true;
    }
}

// Makes the inactive index active again (a rebuild), as above.
bool ReativaIndice(Alvo& a, const QString& indice, const QString& tabela) {
    return ExecutaReservando(a, tabela, QStringLiteral("ALTER INDEX ") + indice + QStringLiteral(" ACTIVE"));
}

}  // namespace

// Looks for repeated keys before either creating or reactivating the index, as both would fail on
// them. An empty text means there is nothing to report, which covers an absent table as well as an
// index made or already active.
QString CriaChaveUnica(Alvo& a, const ChaveUnica& c) {
    if (!ExisteTabela(a.cmd, c.tabela)) return QString();
    bool existe = false, inativa = false;
    for (const fb::IndexInfo& i : fb::catalog::Indices(a.db, c.tabela))
        if (i.name.compare(c.nome, Qt::CaseInsensitive) == 0) {
            existe = true;
            inativa = !i.active;
        }
    if (existe && !inativa) return QString();
    if (!existe && fb::catalog::IndexExists(a.db, c.nome)) return QString();
    // The keys more than one row holds, each with its number of rows.
    QStringList repetidas;
    {
        // The query lives in this block alone, so it is gone before the index statement needs the
        // table.
        auto q = std::make_unique<fb::Query>(a.db, &a.tr);
        // NULL keys are left out because a unique index accepts any number of them. The cast gives
        // every kind of key a printable form: number 15 stored in three rows is reported as "15 (3
        // linhas)".
        q->setSql(QStringLiteral("SELECT CAST(%1 AS VARCHAR(200)), COUNT(*) FROM %2 WHERE %1 IS NOT NULL GROUP BY 1 "
                                 "HAVING COUNT(*) > 1 ORDER BY 1")
                      .arg(c.expressao, c.tabela));
        q->Open();
        for (; !q->Eof(); q->Next())
            repetidas << QStringLiteral("%1 (%2 linhas)").arg(q->Fields(0).AsString(), QString::number(q->Fields(1).AsInt64()));
        q->Close();
    }
    const QString inicio = QStringLiteral("chave única ") + c.nome +
                           (inativa ? QStringLiteral(" inativa em ") + c.tabela + QStringLiteral(", não reativada")
                                    : QStringLiteral(" não criada em ") + c.tabela);
    if (!repetidas.isEmpty())
        return inicio + QStringLiteral(": linhas com a mesma chave, todas mantidas: ") + repetidas.join(QStringLiteral("; "));
    if (inativa) {
        try {
            if (!ReativaIndice(a, c.nome, c.tabela))
                return inicio + QStringLiteral(": outra gravação aberta nesta tabela; reativada numa próxima abertura");
        } catch (const std::exception& e) {
            const auto* f = dynamic_cast<const fb::Error*>(&e);
            return inicio + QStringLiteral(": ") + (f ? f->message() : QString::fromUtf8(e.what()));
        }
        return QString();
    }
    // A computed key is indexed as an expression, and a plain one as a column name in parentheses.
    const QString sobre = c.calculada ? QStringLiteral(" COMPUTED BY (") + c.expressao + QLatin1Char(')')
                                      : QStringLiteral(" (") + c.expressao + QLatin1Char(')');
    try {
        ExecutaUnidade(a, {QStringLiteral("CREATE UNIQUE INDEX ") + c.nome + QStringLiteral(" ON ") + c.tabela + sobre});
    } catch (const std::exception& e) {
        // A repeated row written meanwhile by another program, say.
        const auto* f = dynamic_cast<const fb::Error*>(&e);
        return inicio + QStringLiteral(": ") + (f ? f->message() : QString::fromUtf8(e.what()));
    }
    return QString();
}

bool CriaIndice(Alvo& a, const QString& nome, const QString& tabela, const QString& coluna) {
    // The whole field list must equal this one column, so an index that merely begins with it does
    // not count.
    for (const fb::IndexInfo& i : fb::catalog::Indices(a.db, tabela))
        if (i.fields == QStringList{coluna}) return true;
    return ExecutaReservando(a, tabela, QStringLiteral("CREATE INDEX ") + nome + QStringLiteral(" ON ") + tabela +
                                            QStringLiteral(" (") + coluna + QLatin1Char(')'));
}

QStringList CriaChavesDasImportacoes(Alvo& a) {
    QStringList recusas;
    for (const ChaveUnica& c : ChavesDasImportacoes()) {
        // Keys are handled one after another, and a refusal returned as text does not keep the
        // next from being tried. An empty list means no key was refused.
        const QString r = CriaChaveUnica(a, c);
        if (!r.isEmpty()) recusas << r;
    }
    return recusas;
}

}  // namespace adaptacao
