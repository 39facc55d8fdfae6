// Queries of the audit query module over the entry notes themselves: their
// estimated and confirmed entry dates, lookups by key, NF-e identifier and
// identity (sender, model, series, number, emission date) with the list of
// duplicated identities, their installments and invoice documents, and the
// deletion of a note with everything that hangs from it.
//
// Every query runs in the module's frame (ModuloConsulta); keys enter the
// SQL only as validated whole numbers, texts and dates as literals.

#include "records/Geralbrevanton.h"
#include "common/Rotinasgerais.h"
#include "common/TFrMensBrevanton2.h"
#include "db/query/NotasEntradaSql.h"
#include "common/RotinasConsulta.h"
#include "db/query/Tdmarquivos.h"
#include "text/TextoNaJanela.h"
#include "ui/Dialogs.h"

#include <functional>
#include <memory>
#include <utility>
#include <vector>

using consulta::ErroConsulta;
using consulta::InteiroSql;
using consulta::OperacaoM;
using consulta::OperacaoR;
using consulta::Selecao;
using consulta::TextoDoErro;
using namespace Geralbrevanton;

// Gives the SQL text only; the arguments are the aliases of the notes table and the distances
// table. The travel time is in hours and adding to a date counts in days, hence the division: 48
// hours on an emission of 10/03 give 12/03. If either column is null the result is null, so a note
// without a distance has no estimated date.
QString consulta::DataEntradaEstimada(const QString& nota, const QString& rota) {
    return QStringLiteral("CAST(%1.DATAEMISSAO + %2.TEMPO_PERCURSO / 24 AS DATE)").arg(nota, rota);
}

namespace {

// Shared by the routines here so that a message names the routine it comes from; the colon and
// space let several prefixes stand one after another.
QString ErroRotina(const char* operacao) {
    return QStringLiteral("erro rotina Tdmarquivos::") + QLatin1String(operacao) + QStringLiteral(": ");
}

// ------------------------------------------------------------ entry dates

// The entry notes with their estimated entry date and route, the inner
// selection of the date comparison.
void NotasComDataEstimada(QStringList& l) {
    // The enclosing selection picks these columns by their bare names, so a column added there has
    // to be added here too, and the estimated date must keep its alias.
    Selecao(l, {consulta::DataEntradaEstimada(QStringLiteral("B1"), QStringLiteral("D1")) + QStringLiteral(" AS DATAENT_ESTIM"),
                QStringLiteral("B1.DATAENT_CONFIRM"), QStringLiteral("B1.DATAEMISSAO"), QStringLiteral("B1.DATAENTRADA"),
                QStringLiteral("D1.ORIG_UF"), QStringLiteral("D1.ORIG_MUNIC"), QStringLiteral("D1.DEST_UF"),
                QStringLiteral("D1.DEST_MUNIC"), QStringLiteral("D1.COD_ITINERARIO"), QStringLiteral("D1.TEMPO_PERCURSO"),
                QStringLiteral("B1.MODELO"), QStringLiteral("B1.SERIE"), QStringLiteral("B1.NUMERO"), QStringLiteral("B1.CFOP"),
                QStringLiteral("B1.CODIGO"), QStringLiteral("B1.CODIGOESTAB"), QStringLiteral("B1.CODIGONFE"),
                QStringLiteral("B1.CODDISTA"), QStringLiteral("B1.CHAVE_NFE")});
    l << QStringLiteral("FROM ") + AUD_ENT000_NOTAS + QStringLiteral(" B1");
    // An outer join, so that notes without a distance stay in the comparison, with a null
    // estimate.
    l << QStringLiteral("LEFT OUTER JOIN ") + AUD_120_DISTA + QStringLiteral(" D1 ON D1.CODIGO = B1.CODDISTA");
}

// ------------------------------------------------------ note identities

// "<coluna> = <valor>", or the null-safe form for an empty value: the
// duplicate list groups notes whose value is empty, so a lookup of such a
// group must find them.
QString Igual(const QString& coluna, const QString& valor, const QString& literal) {
    // In SQL a comparison with = NULL is never true, which is why the empty value needs a form of
    // its own. The literal is not used in this case.
    if (valor.trimmed().isEmpty()) return coluna + QStringLiteral(" IS NULL");
    return coluna + QStringLiteral(" = ") + literal;
}

// Writes the whole WHERE clause, so it has to come right after the FROM lines and any further
// condition must start with AND. The alias is passed with its dot ("A."), or empty for a query
// over a single table.
void CondicaoIdentidade(QStringList& l, const QString& alias, const QString& remetente, const QString& modelo,
                        const QString& serie, const QString& numero, const QString& emissao) {
    // The literal is an argument of Igual and so is worked out before Igual looks at the value;
    // without this guard an empty value would reach InteiroSql although its literal is never used.
    auto numeroOuVazio = [](const QString& v) { return v.trimmed().isEmpty() ? QString() : InteiroSql(v); };
    l << QStringLiteral("WHERE ") + Igual(alias + QStringLiteral("REMETENTE"), remetente, numeroOuVazio(remetente));
    l << QStringLiteral("AND ") + Igual(alias + QStringLiteral("MODELO"), modelo, numeroOuVazio(modelo));
    // A blank series is stored as NULL or as blanks; both are the empty one.
    if (serie.trimmed().isEmpty())
        l << QStringLiteral("AND COALESCE(TRIM(") + alias + QStringLiteral("SERIE), '') = ''");
    else
        l << QStringLiteral("AND ") + alias + QStringLiteral("SERIE = ") + Rotinasgerais::TrataStringFirebird(serie);
    l << QStringLiteral("AND ") + Igual(alias + QStringLiteral("NUMERO"), numero, numeroOuVazio(numero));
    l << QStringLiteral("AND ") +
             Igual(alias + QStringLiteral("DATAEMISSAO"), emissao,
                   emissao.trimmed().isEmpty() ? QString() : Rotinasgerais::TrataDataFirebird(emissao));
}

// ---------------------------------------------------------- the cascade

// One deletion of entry notes: the statements run on one transaction; the
// last command built and the lines of the last listing are kept for the
// message of a failure.
class Cascata {
public:
    // Holds references only: the database and the transaction must outlive the object. Nothing
    // here commits or rolls back.
    Cascata(fb::Database& db, fb::Transaction& tr) : db_(db), tr_(tr), comando_(db, &tr) {}

    // The command is recorded before it runs, so that after a failure ultimoComando is the one
    // that failed. One query object serves all the commands, its text being replaced each time.
    void Executa(const QString& sql) {
        ultimoComando = sql;
        comando_.SQL().clear();
        comando_.SQL() << sql;
        comando_.ExecSQL();
    }
    // CODIGO of every row of the listing, read once.
    std::vector<QString> Codigos(const QStringList& linhas) {
        // Recorded before the query opens, for the same reason as the commands.
        listagem = linhas;
        fb::Query q(db_, &tr_);
        q.setUniDirectional(true);
        q.SQL() = linhas;
        std::vector<QString> r;
        // The codes are gathered in full and the query goes away on return, so the deletions that
        // follow do not run under an open cursor over the same table.
        for (q.Open(); !q.Eof(); q.Next()) r.push_back(q.FieldByName(QStringLiteral("CODIGO")).AsString());
        return r;
    }

    QString ultimoComando;
    QStringList listagem;

private:
    fb::Database& db_;
    fb::Transaction& tr_;
    fb::Query comando_;
};

// A level of the cascade: a failure inside it, its own or of the levels it
// calls, leaves it with its prefix in front.
template <typename F>
void Nivel(const char* rotina, F corpo) {
    try {
        corpo();
    } catch (const std::exception& e) {
        // The prefixes pile up from the outside in: a failure on a payment, reached through its
        // installment, reads "erro rotina Tdmarquivos::ExcluiPgtosDaParcNfEnt: erro rotina
        // Tdmarquivos::ExcluiUmPgtoDaParcNfEnt: " and then the cause. Nothing is shown at this
        // point; that is left to RodaCascata, so one failure gives one message.
        throw ErroConsulta(ErroRotina(rotina) + TextoDoErro(e));
    }
}

// The bottom of the cascade. The three tables that refer to the payment by CODIGOPGTO are emptied
// before the payment itself, which is found by its own CODIGO; the other order would leave rows
// pointing to a payment that is gone, or be refused by a foreign key.
void UmPgto(Cascata& c, const QString& codigoPgto) {
    Nivel("ExcluiUmPgtoDaParcNfEnt", [&] {
        const QString codigo = InteiroSql(codigoPgto);
        c.Executa(QStringLiteral("DELETE FROM ") + AUD_ENT006_PARCEL_AC + QStringLiteral(" WHERE CODIGOPGTO = ") + codigo);
        c.Executa(QStringLiteral("DELETE FROM ") + AUD_ENT007_PARCEL_DS + QStringLiteral(" WHERE CODIGOPGTO = ") + codigo);
        c.Executa(QStringLiteral("DELETE FROM ") + AUD_ENT008_PARCEL_FP + QStringLiteral(" WHERE CODIGOPGTO = ") + codigo);
        c.Executa(QStringLiteral("DELETE FROM ") + AUD_ENT005_PARCEL_PG + QStringLiteral(" WHERE CODIGO = ") + codigo);
    });
}

// Removes the payments of an installment and leaves the installment itself, which Parcelamento
// deletes.
void PgtosDaParcela(Cascata& c, const QString& codigoParcela) {
    Nivel("ExcluiPgtosDaParcNfEnt", [&] {
        const QString codigo = InteiroSql(codigoParcela);
        const auto pgtos = c.Codigos({QStringLiteral("SELECT * FROM ") + AUD_ENT005_PARCEL_PG,
                                      QStringLiteral("WHERE CODIGOPARCEL = ") + codigo});
        // Each payment goes through UmPgto because its dependent rows can only be reached by the
        // payment's code. An installment without payments skips the loop.
        for (const QString& p : pgtos) UmPgto(c, p);
        // The listed payments are already gone by now; this statement takes any row of the
        // installment that the listing did not see.
        c.Executa(QStringLiteral("DELETE FROM ") + AUD_ENT005_PARCEL_PG + QStringLiteral(" WHERE CODIGOPARCEL = ") + codigo);
    });
}

// Works like the level below it, one step up: lists the installments of the note, clears the
// payments of each and then deletes the installments in a single statement. The note stays, so
// this level can also be used on its own.
void Parcelamento(Cascata& c, const QString& codigoNota) {
    Nivel("ExcluiParcelamentoNfEnt", [&] {
        const QString codigo = InteiroSql(codigoNota);
        const auto parcelas = c.Codigos({QStringLiteral("SELECT * FROM ") + AUD_ENT004_PARCEL,
                                         QStringLiteral("WHERE CODIGONOTA = ") + codigo});
        // Has to precede the deletion of the installments, since their codes are the only way to
        // their payments.
        for (const QString& p : parcelas) PgtosDaParcela(c, p);
        c.Executa(QStringLiteral("DELETE FROM ") + AUD_ENT004_PARCEL + QStringLiteral(" WHERE CODIGONOTA = ") + codigo);
    });
}

// The top of the cascade: installments with their payments, then the tables keyed by CODIGONOTA,
// and the note last, so that no row is left referring to a deleted note. A code that matches no
// note deletes nothing and raises nothing by itself.
void NotaFiscal(Cascata& c, const QString& codigoNota) {
    Nivel("ExcluiNotaFiscalEnt", [&] {
        Parcelamento(c, codigoNota);
        const QString codigo = InteiroSql(codigoNota);
        for (const QString& tabela : {AUD_ENT001_ITENS, AUD_ENT002_ITENS_2, AUD_ENT003_PGTOS})
            c.Executa(QStringLiteral("DELETE FROM ") + tabela + QStringLiteral(" WHERE CODIGONOTA = ") + codigo);
        c.Executa(QStringLiteral("DELETE FROM ") + AUD_ENT000_NOTAS + QStringLiteral(" WHERE CODIGO = ") + codigo);
    });
}

// How the outermost routine shows a failure: with the last command built,
// or with the lines of its listing.
enum class Detalhe { Comando, Listagem };

// Runs a cascade in tr, or in a transaction of its own committed at the end
// and rolled back on failure; a failure is shown once and raised.
void RodaCascata(fb::Database& db, fb::Transaction* tr, Detalhe detalhe, const std::function<void(Cascata&)>& nivel) {
    // Filled only when the caller gives no transaction, and from then on the sign that this
    // routine answers for the commit and the rollback.
    std::unique_ptr<fb::Transaction> propria;
    if (!tr) {
        propria = std::make_unique<fb::Transaction>(db);
        tr = propria.get();
    }
    // Applies to the caller's transaction as well, which may arrive not yet started.
    tr->EnsureStarted();
    QString texto;
    QString comando;
    QStringList listagem;
    {
        // The inner block ends the life of the cascade and its query before the rollback below.
        // What the message needs is therefore copied out in the handler.
        Cascata c(db, *tr);
        try {
            nivel(c);
            // Inside the try, so that a commit that fails is rolled back and reported like any
            // failed statement. A transaction of the caller is left open, with the deletions still
            // pending in it.
            if (propria) propria->Commit();
            return;
        } catch (const std::exception& e) {
            texto = TextoDoErro(e);
            comando = c.ultimoComando;
            listagem = c.listagem;
        }
    }
    // Only the routine's own transaction is undone. In a caller's transaction the deletions made
    // before the failure remain until the caller, warned by the exception, rolls it back.
    if (propria && propria->InTransaction()) {
        try {
            propria->Rollback();
        } catch (const std::exception&) {
            // The failure reported below is the one that matters.
        }
    }
    // The message comes after the rollback, so the routine's own transaction is not kept open
    // while it is being shown.
    if (detalhe == Detalhe::Comando)
        TFrMensBrevanton2::RelataDetalhe(texto, text::CitaComando(comando));
    else
        TFrMensBrevanton2::Relata(texto, listagem);
    // Raised again after being shown, so that callers do not carry on as if the note had been
    // deleted; they need not show the text a second time.
    throw ErroConsulta(texto);
}

}  // namespace

// ================================== estimated and confirmed entry dates

ui::DataSource* Tdmarquivos::DtaConfirmDivergDtaEstim(bool somenteDivergentes, const QString& ordem) {
    // Lists the notes with both dates side by side, or only those whose dates differ. The caller
    // receives the open data source and has to close it, as Corrige_DtaConfirm_DtaEstim does with
    // FechaQueryGenerico.
    return Consulta(OperacaoM(ErroRotina("DtaConfirmDivergDtaEstim")), [somenteDivergentes](QStringList& l) {
        Selecao(l, {QStringLiteral("DATAENT_ESTIM"), QStringLiteral("DATAENT_CONFIRM"), QStringLiteral("DATAEMISSAO"),
                    QStringLiteral("DATAENTRADA"), QStringLiteral("ORIG_UF"), QStringLiteral("ORIG_MUNIC"),
                    QStringLiteral("DEST_UF"), QStringLiteral("DEST_MUNIC"), QStringLiteral("COD_ITINERARIO"),
                    QStringLiteral("TEMPO_PERCURSO"), QStringLiteral("MODELO"), QStringLiteral("SERIE"),
                    QStringLiteral("NUMERO"), QStringLiteral("CFOP"), QStringLiteral("CODIGO"),
                    QStringLiteral("CODIGOESTAB"), QStringLiteral("CODIGONFE"), QStringLiteral("CODDISTA"),
                    QStringLiteral("CHAVE_NFE")});
        l << QStringLiteral("FROM (");
        // Nested because a WHERE clause cannot use a column alias of its own selection; from the
        // outside, DATAENT_ESTIM is an ordinary column and the formula is written once.
        NotasComDataEstimada(l);
        l << QStringLiteral(") A1");
        // A missing date stands as a date of its own, so one missing date,
        // or both, diverge.
        if (somenteDivergentes)
            l << QStringLiteral("WHERE COALESCE(DATAENT_CONFIRM, CAST(") + Rotinasgerais::TrataDataFirebird("02/01/1900") +
                     QStringLiteral(" AS DATE)) <> COALESCE(DATAENT_ESTIM, CAST(") +
                     Rotinasgerais::TrataDataFirebird("01/01/1900") + QStringLiteral(" AS DATE))");
    }, ordem, QStringLiteral("ORDER BY CODIGO"));
}

// Copies the estimated date over the confirmed one for the rows of the given query, which must
// offer CODIGO and DATAENT_ESTIM. All the updates go in one transaction, so either all of them
// stand or none does. Returns the number of notes written, which can be lower than the number of
// rows read.
int Tdmarquivos::Corrige_DtaConfirm_DtaEstim2(fb::Query& notas) {
    const QString prefixo = ErroRotina("Corrige_DtaConfirm_DtaEstim2") + QLatin1Char('\n');
    lista1.clear();
    // The second condition leaves alone the notes that already have the date, so they do not enter
    // the count. The IS NULL branch is needed because <> against a null is not true. The same date
    // goes into two parameters, one for each place it is used.
    lista1 << QStringLiteral("UPDATE ") + AUD_ENT000_NOTAS << QStringLiteral("SET DATAENT_CONFIRM = :ESTIMADA")
           << QStringLiteral("WHERE CODIGO = :CODIGO AND (DATAENT_CONFIRM IS NULL OR DATAENT_CONFIRM <> :ESTIMADA2)");
    int escritas = 0;
    try {
        // The rows are read first: a note without an estimated date keeps
        // its confirmed date.
        std::vector<std::pair<qint64, QDate>> datas;
        // Gathering the pairs beforehand also keeps the updates from changing the rows that the
        // query is still going through.
        fb::ForEachRow(notas, [&datas](const fb::Query& linha) {
            const fb::Field estimada = linha.FieldByName(QStringLiteral("DATAENT_ESTIM"));
            if (!estimada.IsNull())
                datas.emplace_back(linha.FieldByName(QStringLiteral("CODIGO")).AsInt64(), estimada.AsDate());
        });
        // Separate from the module's transaction tr_, so a failure here undoes the updates and
        // nothing else.
        fb::Transaction tr(*db_);
        tr.StartTransaction();
        fb::Query atualiza(*db_, &tr);
        atualiza.SQL() = lista1;
        // Prepared once, outside the loop: only the parameters change from note to note.
        atualiza.Prepare();
        for (const auto& [codigo, data] : datas) {
            atualiza.ParamByName(QStringLiteral("ESTIMADA")).setAsDate(data);
            atualiza.ParamByName(QStringLiteral("ESTIMADA2")).setAsDate(data);
            atualiza.ParamByName(QStringLiteral("CODIGO")).setAsInteger(codigo);
            // Sums what each execution returns, so a note whose date already matches adds nothing.
            escritas += atualiza.ExecSQL();
        }
        atualiza.Close();
        // The mark goes with the writes: set only when they commit.
        RegistraDependenciaOk(1, &tr);
        tr.Commit();
    } catch (const std::exception& e) {
        // The transaction of the writes rolls back as it goes out of scope.
        const QString texto = prefixo + TextoDoErro(e);
        TFrMensBrevanton2::Relata(texto, lista1);
        throw ErroConsulta(texto);
    }
    // Reached only after the updates have been committed. The retaining form commits the module's
    // transaction but keeps it usable, so the queries open on it are not closed.
    if (tr_ && tr_->InTransaction()) tr_->CommitRetaining();
    return escritas;
}

// Runs the correction over all diverging notes: opens the list with the filter on, hands its data
// set to Corrige_DtaConfirm_DtaEstim2 and closes it on both ways out.
int Tdmarquivos::Corrige_DtaConfirm_DtaEstim() {
    // Outside the try: if the list does not open there is no data source to close.
    ui::DataSource* ds = DtaConfirmDivergDtaEstim(true, QString());
    int escritas = 0;
    try {
        escritas = Corrige_DtaConfirm_DtaEstim2(*ds->DataSet());
    } catch (const std::exception& e) {
        // Closed before the message and the throw, since nothing closes the data source by itself.
        FechaQueryGenerico(ds);
        const QString texto = ErroRotina("Corrige_DtaConfirm_DtaEstim") + QLatin1Char('\n') + TextoDoErro(e);
        TFrMensBrevanton2::Relata(texto, lista1);
        throw ErroConsulta(texto);
    }
    FechaQueryGenerico(ds);
    ui::ShowMessage(QStringLiteral("ok, Data_de_entrada_confirmada atualizada com base na data_de_entrada_estimada"));
    return escritas;
}

// The condition is placed as it comes after the joins, so it must be a complete clause beginning
// with WHERE; it may use A for the notes and B for the senders. Empty means all notes.
ui::DataSource* Tdmarquivos::AudNotasEntDatasEntrada(const QString& condicao, const QString& ordem) {
    return Consulta(OperacaoM(ErroRotina("AudNotasEntDatasEntrada")), [&condicao](QStringList& l) {
        Selecao(l, {QStringLiteral("A.DATAENT_CONFIRM"), QStringLiteral("A.DATAENT_PREVISTA"),
                    QStringLiteral("A.DATAEMISSAO"), QStringLiteral("A.MODELO"), QStringLiteral("A.SERIE"),
                    QStringLiteral("A.NUMERO"), QStringLiteral("B.NOME"), QStringLiteral("B.CNPJ"),
                    QStringLiteral("B.END_UF"), QStringLiteral("A.NATOP"), QStringLiteral("A.CODIGO"),
                    QStringLiteral("A.CODIGOESTAB"), QStringLiteral("A.CODIGONFE"), QStringLiteral("A.CHAVE_NFE")});
        l << QStringLiteral("FROM ") + AUD_ENT000_NOTAS + QStringLiteral(" A");
        // Keeps the notes without a registered sender, whose name, CNPJ and state then come back
        // null.
        l << QStringLiteral("LEFT OUTER JOIN ") + AUD_04_EMIT_DESTIN + QStringLiteral(" B ON B.CODIGO = A.REMETENTE");
        if (!condicao.isEmpty()) l << condicao;
    }, ordem, QStringLiteral("ORDER BY A.DATAENT_CONFIRM"));
}

// ===================================== entry-note lookups and duplicates

QString Tdmarquivos::PegaChaveNotaPeloCodigo(const QString& codigo) {
    // An empty code is refused before any query is made. A code that matches no note is not an
    // error: the key returned is just empty, as it is for a note that has none stored.
    if (codigo.isEmpty())
        throw ErroConsulta(QStringLiteral("ERRO ROTINA Tdmarquivos::PegaChaveNotaPeloCodigo: parametro codigo (") +
                           codigo + QStringLiteral(") vazio"));
    QString chave;
    Leitura(OperacaoR(QStringLiteral("ERRO Tdmarquivos::PegaChaveNotaPeloCodigo\n")), [&codigo](QStringList& l) {
        l << QStringLiteral("SELECT CODIGO, CHAVE_NFE FROM ") + AUD_ENT000_NOTAS;
        l << QStringLiteral("WHERE CODIGO = ") + InteiroSql(codigo);
    }, [&chave](fb::Query& q) {
        if (!q.Eof()) chave = q.FieldByName(QStringLiteral("CHAVE_NFE")).AsString();
    });
    return chave;
}

// Both tables have a CODIGO column and the selection takes all columns of both, so a caller
// looking for the code by name must mind which of the two it gets.
ui::DataSource* Tdmarquivos::Aud_CsNotaChave(const QString& chave) {
    return Consulta(OperacaoR(QStringLiteral("ERRO Tdmarquivos::Aud_CsNotaChave\n")), [&chave](QStringList& l) {
        l << QStringLiteral("SELECT A.*, B.*");
        l << QStringLiteral("FROM ") + AUD_ENT000_NOTAS + QStringLiteral(" A");
        l << QStringLiteral("LEFT OUTER JOIN ") + AUD_04_EMIT_DESTIN + QStringLiteral(" B ON B.CODIGO = A.REMETENTE");
        l << QStringLiteral("WHERE A.CHAVE_NFE = ") + Rotinasgerais::TrataStringFirebird(chave);
    });
}

// One row per identity, with the number of notes that share it in QTE. GROUP BY treats nulls as
// equal, so two notes without a number but alike in the rest form one group with QTE 2;
// CondicaoIdentidade finds such a group through its IS NULL forms. Without the filter, identities
// held by a single note are listed too.
ui::DataSource* Tdmarquivos::AudNotasEntDuplic(bool somenteDuplicadas, const QString& ordem) {
    return Consulta(OperacaoM(ErroRotina("AudNotasEntDuplic")), [somenteDuplicadas](QStringList& l) {
        Selecao(l, {QStringLiteral("REMETENTE"), QStringLiteral("MODELO"), QStringLiteral("SERIE"),
                    QStringLiteral("NUMERO"), QStringLiteral("DATAEMISSAO"), QStringLiteral("COUNT(*) AS QTE")});
        l << QStringLiteral("FROM ") + AUD_ENT000_NOTAS;
        l << QStringLiteral("GROUP BY REMETENTE, MODELO, SERIE, NUMERO, DATAEMISSAO");
        if (somenteDuplicadas) l << QStringLiteral("HAVING COUNT(*) > 1");
    }, ordem, QStringLiteral("ORDER BY DATAEMISSAO"));
}

// Returns the code of a note with this identity, or 0 when there is none. Among duplicates it
// takes the first row delivered, and with no ORDER BY which one that is remains undefined;
// AudCsNotasEnt gives them all.
qint64 Tdmarquivos::LocalizaNota_1(const QString& remetente, const QString& modelo, const QString& serie,
                                   const QString& numero, const QString& emissao) {
    qint64 codigo = 0;
    Leitura(OperacaoM(ErroRotina("LocalizaNota_1")), [&](QStringList& l) {
        l << QStringLiteral("SELECT CODIGO, REMETENTE, MODELO, SERIE, NUMERO, DATAEMISSAO FROM ") + AUD_ENT000_NOTAS;
        CondicaoIdentidade(l, QString(), remetente, modelo, serie, numero, emissao);
    }, [&codigo](fb::Query& q) {
        if (!q.Eof()) codigo = q.FieldByName(QStringLiteral("CODIGO")).AsInt64();
    });
    return codigo;
}

ui::DataSource* Tdmarquivos::AudCsNotasEnt(const QString& remetente, const QString& modelo, const QString& serie,
                                           const QString& numero, const QString& emissao) {
    return Consulta(OperacaoM(ErroRotina("AudCsNotasEnt")), [&](QStringList& l) {
        Selecao(l, {QStringLiteral("A.CODIGO"), QStringLiteral("A.REMETENTE"), QStringLiteral("A.MODELO"),
                    QStringLiteral("A.SERIE"), QStringLiteral("A.NUMERO"), QStringLiteral("B.NOME"),
                    QStringLiteral("B.CNPJ"), QStringLiteral("B.END_UF"), QStringLiteral("A.DATAENT_CONFIRM"),
                    QStringLiteral("A.DATAEMISSAO"), QStringLiteral("A.VLRTOTNOTA"), QStringLiteral("A.NATOP"),
                    QStringLiteral("B.END_CEP")});
        l << QStringLiteral("FROM ") + AUD_ENT000_NOTAS + QStringLiteral(" A");
        l << QStringLiteral("LEFT OUTER JOIN ") + AUD_04_EMIT_DESTIN + QStringLiteral(" B ON B.CODIGO = A.REMETENTE");
        // The alias is required here: both tables are in the query, and an unqualified name found
        // in both would be ambiguous.
        CondicaoIdentidade(l, QStringLiteral("A."), remetente, modelo, serie, numero, emissao);
    });
}

// ============================ installments, invoices, deleting entry notes

ui::DataSource* Tdmarquivos::Aud_CsDuplsNota(const QString& codigoNota) {
    return Consulta(OperacaoM(QStringLiteral("ERRO Tdmarquivos::Aud_CsDuplsNota\n "),
                              QStringLiteral("ERRO Tdmarquivos::Aud_CsDuplsNota\n")),
                    [&codigoNota](QStringList& l) {
                        l << QStringLiteral("SELECT * FROM ") + AUD_ENT004_PARCEL;
                        // Built inside the callback, so a code that InteiroSql refuses fails
                        // within Consulta, under this routine's prefix.
                        l << QStringLiteral("WHERE CODIGONOTA = ") + InteiroSql(codigoNota);
                    });
}

ui::DataSource* Tdmarquivos::Aud_CsFaturasNota(const QString& codigoNota) {
    return Consulta(OperacaoM(QStringLiteral("ERRO Tdmarquivos::Aud_CsFaturasNota\n "),
                              QStringLiteral("ERRO Tdmarquivos::Aud_CsFaturasNota\n")),
                    [&codigoNota](QStringList& l) {
                        Selecao(l, {QStringLiteral("A.CODIGO"), QStringLiteral("A.CODIGOFAT"),
                                    QStringLiteral("A.CODIGO_DOCTO"), QStringLiteral("A.ORIGEM_DOCTO"),
                                    QStringLiteral("A.VALOR_DOCTO"), QStringLiteral("B.NUMEROFAT")});
                        l << QStringLiteral("FROM ") + AUD_ENT011_FATDOCTOS + QStringLiteral(" A");
                        // A document whose invoice data are missing is still listed, with a null
                        // NUMEROFAT.
                        l << QStringLiteral("LEFT OUTER JOIN ") + AUD_ENT010_FATDADOS +
                                 QStringLiteral(" B ON B.CODIGO = A.CODIGOFAT");
                        l << QStringLiteral("WHERE A.CODIGO_DOCTO = ") + InteiroSql(codigoNota);
                    });
}

// Deletes the note and the rows below it. Without a transaction the deletion is committed here;
// with one, the caller decides, which allows it to be part of a larger change. On failure the
// message shows the last command, as this level's direct work is deletions.
void Tdmarquivos::ExcluiNotaFiscalEnt(const QString& codigoNota, fb::Transaction* tr) {
    ibsql();  // raises when no audit database is attached
    // The reference to the database is taken only after ibsql has confirmed that there is one.
    RodaCascata(*db_, tr, Detalhe::Comando, [&](Cascata& c) { NotaFiscal(c, codigoNota); });
}

// Deletes the installments of a note and their payments while the note and its items stay. A
// failure is shown with the listing of the last level that read codes, which can be that of the
// payments.
void Tdmarquivos::ExcluiParcelamentoNfEnt(const QString& codigoNota, fb::Transaction* tr) {
    ibsql();
    RodaCascata(*db_, tr, Detalhe::Listagem, [&](Cascata& c) { Parcelamento(c, codigoNota); });
}

// Clears the payments of one installment, which itself remains. The code expected is the
// installment's, not the note's.
void Tdmarquivos::ExcluiPgtosDaParcNfEnt(const QString& codigoParcela, fb::Transaction* tr) {
    ibsql();
    RodaCascata(*db_, tr, Detalhe::Listagem, [&](Cascata& c) { PgtosDaParcela(c, codigoParcela); });
}

// Deletes a single payment with its dependent rows. This level makes no listing, so the failure
// message has to show the command.
void Tdmarquivos::ExcluiUmPgtoDaParcNfEnt(const QString& codigoPgto, fb::Transaction* tr) {
    ibsql();
    RodaCascata(*db_, tr, Detalhe::Comando, [&](Cascata& c) { UmPgto(c, codigoPgto); });
}
