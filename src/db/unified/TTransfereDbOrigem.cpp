/*
 * Copies one open origin database into the unified one as a single transaction. Copia first checks
 * the key ranges, then writes the registration row, whose CODIGO is kept in CodigoOrigem and
 * stamped on every row copied afterwards; GravaDbOrigem must therefore run before the four table
 * copies. Those differ only in their source query, tables and columns, and share CopiaTabela for
 * the actual work. The commit comes after the last table, and an exception at any step rolls the
 * whole origin back.
 */
#include "db/unified/TTransfereDbOrigem.h"

#include "records/Geralbrevanton.h"
#include "common/Rotinasfirebird.h"
#include "common/Rotinasgerais.h"
#include "db/unified/Geralbrevantonunif.h"
#include "db/unified/Tdmdbunif.h"
#include "db/unified/UnifTabelas.h"
#include "fb/Query.h"
#include "records/TInfFiltro.h"
#include "records/Tdmdbemp_2.h"
#include "ui/DataSource.h"

#include <QDate>
#include <QFileInfo>
#include <QTime>

#include <limits>

using namespace Geralbrevantonunif;

namespace {

// The columns every copied row starts with.
const QStringList kChaves = {QStringLiteral("CODIGO"), QStringLiteral("COD_BD_ORIGEM"), QStringLiteral("COD_PK_ORIGEM")};

// The columns of a unified table that the copy fills from the origin row: all
// but the three key columns.
QStringList ColunasCopiadas(const QString& tabelaUnif) {
    QStringList colunas;
    // The list follows the schema definition, so a column added there is also demanded from the
    // origin query, and CopiaTabela raises when the query lacks it. The name must be a table of
    // the unified schema.
    for (const schema::ColumnDef& c : unifschema::Tabela(tabelaUnif)->columns) {
        const QString nome = QString::fromLatin1(c.name);
        if (!kChaves.contains(nome)) colunas << nome;
    }
    return colunas;
}

// The value as the unified row receives it: a text that is empty or blank
// is NULL; anything else exactly as read.
fb::Value Copiado(const fb::Value& v) {
    // Only wholly blank texts change: three spaces become NULL, while " A " keeps its spaces.
    // Numbers, dates and NULL pass through.
    if (const auto* s = std::get_if<QString>(&v.storage()); s && s->trimmed().isEmpty()) return fb::Value();
    return v;
}

}  // namespace

TTransfereDbOrigem::TTransfereDbOrigem(Tdmdbunif& unif, Tdmdbemp_2& origem) : unif_(unif), origem_(origem) {}

int TTransfereDbOrigem::Copia(const QString& caminho) {
    // Whatever the module did before is committed first, so that a rollback
    // undoes this origin only.
    unif_.ConfirmaTransacao();
    // ConfirmaTransacao does nothing when no transaction is running, so one is made sure of here
    // before the work starts.
    unif_.tr.EnsureStarted();
    try {
        VerificaChavesOrigem();
        GravaDbOrigem(caminho);
        CopiaEmitDestin();
        CopiaCadProd();
        CopiaNotasEntradas();
        CopiaItensEntradas();
        unif_.ConfirmaTransacao();
    } catch (...) {
        // A failure of the rollback itself is swallowed so that the rethrow below still carries
        // the error that stopped the copy. Generator values already drawn are not given back by a
        // rollback, so a failed copy can leave gaps in CODIGO.
        try {
            if (unif_.tr.InTransaction()) unif_.tr.RollbackRetaining();
        } catch (...) {
        }
        throw;
    }
    return CodigoOrigem.toInt();
}

void TTransfereDbOrigem::VerificaChavesOrigem() {
    for (const QString& tabela : {Geralbrevanton::AUD_04_EMIT_DESTIN, Geralbrevanton::AUD_11_CADPROD,
                                  Geralbrevanton::AUD_ENT000_NOTAS, Geralbrevanton::AUD_ENT001_ITENS}) {
        fb::Query q(origem_.db, &origem_.tr);
        // The two extremes are enough, since every other key lies between them. A highest key of
        // 2147483647 passes; 2147483648 raises.
        q.setSql(QStringLiteral("SELECT MIN(CODIGO), MAX(CODIGO) FROM ") + tabela);
        q.Open();
        for (int i = 0; i < 2; ++i) {
            // An empty table still yields one row, with both aggregates NULL, and has nothing to
            // check.
            if (q.Fields(i).IsNull()) continue;
            const qint64 chave = q.Fields(i).AsInt64();
            if (chave < std::numeric_limits<qint32>::min() || chave > std::numeric_limits<qint32>::max())
                throw Rotinasgerais::Erro(QStringLiteral("a chave %1 da tabela %2 passa do limite de COD_PK_ORIGEM "
                                                         "(%3): nada deste banco de dados foi copiado")
                                              .arg(chave)
                                              .arg(tabela)
                                              .arg(std::numeric_limits<qint32>::max()));
        }
    }
}

QString TTransfereDbOrigem::GravaDbOrigem(const QString& caminho) {
    const QString cnpj = Tdmdbunif::ObtemCnpjNomeArquivo(QFileInfo(caminho).fileName());
    // Without the callback a default establishment is used, and the origin is recorded with the
    // fixed values further down.
    const TInfEstab_2 estab = ObtemEstab ? ObtemEstab(cnpj) : TInfEstab_2();
    const int codigo = unif_.ProximoCodigo(TabAB0001_BD_ORIGENS);

    fb::Query ins(unif_.db, &unif_.tr);
    ins.SQL() << QStringLiteral("INSERT INTO ") + TabAB0001_BD_ORIGENS
              << QStringLiteral("( CODIGO, CODIGOESTAB, NOME, DESCRICAO, ARQUIVO, DATA, HORA )")
              << QStringLiteral("VALUES ( ?, ?, ?, ?, ?, ?, ? )");
    ins.Params(0).setAsInteger(codigo);
    if (estab.Ok()) {
        ins.Params(1).setAsString(estab.CODIGO);
        ins.Params(2).setAsString(estab.Empresa.nome);
        ins.Params(3).setAsString(estab.NOME);
    } else {
        // The columns are NOT NULL or shown as the origin's name: fixed
        // values stand for an establishment the application does not know.
        ins.Params(1).setAsInteger(EstabNaoCadastrado);
        ins.Params(2).setAsString(NomeNaoCadastrado());
        ins.Params(3).setAsString(DescricaoNaoCadastrado());
        if (Registra)
            Registra(QStringLiteral("    estabelecimento do CNPJ ") + cnpj +
                     QStringLiteral(" não cadastrado na aplicação: gravado como %1, ").arg(EstabNaoCadastrado) +
                     NomeNaoCadastrado() + QStringLiteral(", ") + DescricaoNaoCadastrado());
    }
    // DbOrigemJaCopiada later compares this text, ignoring case, to tell whether the origin was
    // copied, so the path must be passed in the same form each time.
    ins.Params(4).setAsString(caminho);
    ins.Params(5).setAsDate(QDate::currentDate());
    const QTime agora = QTime::currentTime();
    // Rebuilding the time from its parts drops the milliseconds: 14:30:15.678 is stored as
    // 14:30:15.
    ins.Params(6).setAsTime(QTime(agora.hour(), agora.minute(), agora.second()));
    ins.ExecSQL();
    // Set only once the insert has succeeded; CopiaTabela reads it for COD_BD_ORIGEM.
    CodigoOrigem = QString::number(codigo);
    return CodigoOrigem;
}

// Takes charge of the source query and closes it on success and on failure alike, so callers must
// not use it afterwards. The source has to offer CODIGO and every name in colunas; further columns
// are ignored.
void TTransfereDbOrigem::CopiaTabela(ui::DataSource* origem, const QString& tabelaOrigem, const QString& tabelaUnif,
                                     const QStringList& colunas) {
    fb::Query* src = origem->DataSet();
    try {
        // The count serves only the progress callback; the loop itself runs until the source ends.
        const int total = origem_.ContaRegistros(tabelaOrigem);
        if (Progresso) Progresso(0, total);

        QStringList marcas;
        // The two extra marks are for COD_BD_ORIGEM and COD_PK_ORIGEM, while CODIGO comes from the
        // generator. With 3 copied columns there are 6 names, matched by GEN_ID and 5 marks.
        for (int i = 0; i < colunas.size() + 2; ++i) marcas << QStringLiteral("?");
        fb::Query ins(unif_.db, &unif_.tr);
        ins.SQL() << QStringLiteral("INSERT INTO ") + tabelaUnif
                  << QStringLiteral("( ") + (kChaves + colunas).join(QStringLiteral(", ")) + QStringLiteral(" )")
                  << QStringLiteral("VALUES ( GEN_ID( ") + Rotinasfirebird::NomeGenerator(tabelaUnif) +
                         QStringLiteral(", 1 ), ") + marcas.join(QStringLiteral(", ")) + QStringLiteral(" )");
        ins.Prepare();

        std::vector<int> indices;
        // Names are resolved to positions once, before the first row, so a missing column raises
        // before this table receives anything. indices[0] is the origin's CODIGO and indices[k]
        // belongs to colunas[k-1].
        for (const QString& c : QStringList(QStringLiteral("CODIGO")) + colunas) {
            const int i = src->FieldIndex(c);
            if (i < 0)
                throw Rotinasgerais::Erro(QStringLiteral("coluna ") + c + QStringLiteral(" ausente na origem (") +
                                          tabelaOrigem + QLatin1Char(')'));
            indices.push_back(i);
        }
        const qint64 codigoOrigem = CodigoOrigem.toLongLong();
        int feitas = 0;
        for (src->First(); !src->Eof(); src->Next()) {
            ins.Params(0).setAsInteger(codigoOrigem);
            // The origin's key becomes COD_PK_ORIGEM and is bound as read, without passing through
            // Copiado.
            ins.Params(1).value = src->Fields(indices[0]).value();
            // Parameters 0 and 1 are taken by the two origin columns, so i = 1, the first copied
            // column, goes to parameter 2.
            for (size_t i = 1; i < indices.size(); ++i)
                ins.Params(int(i) + 1).value = Copiado(src->Fields(indices[i]).value());
            ins.ExecSQL();
            if (Progresso) Progresso(++feitas, total);
        }
        ins.Close();
    } catch (...) {
        origem_.FechaQueryGenerico(origem);
        throw;
    }
    origem_.FechaQueryGenerico(origem);
}

void TTransfereDbOrigem::CopiaEmitDestin() {
    CopiaTabela(origem_.AudCadEmitenDestin(QString(), TInfFiltro()), Geralbrevanton::AUD_04_EMIT_DESTIN,
                TabAB0021_EMIT_DESTIN, ColunasCopiadas(TabAB0021_EMIT_DESTIN));
}

void TTransfereDbOrigem::CopiaCadProd() {
    // The register's own CONTROLE is not carried.
    QStringList colunas = ColunasCopiadas(TabAB0022_CADPROD);
    // Being left out of the INSERT, the column receives its default or NULL in the unified row.
    colunas.removeAll(QStringLiteral("CONTROLE"));
    CopiaTabela(origem_.AudCadProdutos(QString(), TInfFiltro()), Geralbrevanton::AUD_11_CADPROD, TabAB0022_CADPROD,
                colunas);
}

void TTransfereDbOrigem::CopiaNotasEntradas() {
    CopiaTabela(origem_.AudNotasFiscaisEntradas(QString(), TInfFiltro()), Geralbrevanton::AUD_ENT000_NOTAS,
                TabAB_ENT1_NOTAS, ColunasCopiadas(TabAB_ENT1_NOTAS));
}

void TTransfereDbOrigem::CopiaItensEntradas() {
    // Entry items go to AB_ENT3_IT_NF, the table that the item queries of Tdmdbunif read.
    CopiaTabela(origem_.AudCsItensEntEmp(QString()), Geralbrevanton::AUD_ENT001_ITENS, TabAB_ENT3_IT_NF,
                ColunasCopiadas(TabAB_ENT3_IT_NF));
}
