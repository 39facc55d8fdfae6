// Readers of the application's MVA tree (vigency, group, subgroup, item and
// sub-item): one level by its key, and a whole path from a sub-item up to
// its vigency. Keys enter the SQL only as checked whole numbers.

#include "db/query/Tdmarquivosapl.h"

#include "records/Geralbrevanton.h"
#include "common/Rotinasfirebird.h"
#include "common/TFrMensBrevanton2.h"
#include "db/application/Tdmdbapl.h"
#include "ui/Dialogs.h"
#include "common/RotinasConsulta.h"

using consulta::ErroConsulta;
using consulta::InteiroSql;
using consulta::TextoDoErro;
using namespace Geralbrevanton;

namespace {

// Reads the row of the table whose CODIGO is the code into a record. A
// missing row or a failure shows the window with the level's header and its
// statement, and raises the header, a line break and the message; the pooled
// query is given back on every path.
template <class R>
R LeNivel(Tdmarquivosapl& m, const char* nome, const QString& tabela, const QString& codigo, const char* naoAchou) {
    // R needs a default constructor, because this untouched record is what an empty codigo gives
    // back. A key that is present but matches no row raises instead.
    R r;
    ui::DataSource* ds = m.PegaQueryGenericoVazio();
    if (!ds) throw ErroConsulta(consulta::TextoPoolEsgotado());
    if (codigo.isEmpty()) return r;
    fb::Query* q = ds->DataSet();
    const QString metodo = QStringLiteral("Tdmarquivosapl::") + QLatin1String(nome);
    try {
        q->Close();
        q->SQL().clear();
        q->SQL() << QStringLiteral("SELECT * FROM ") + tabela;
        // InteiroSql runs before the line is appended, so a key it refuses leaves the reported
        // statement with its SELECT line and no WHERE.
        q->SQL() << QStringLiteral("WHERE CODIGO = ") + InteiroSql(codigo);
        q->Open();
        q->First();
        if (q->Eof())
            throw ErroConsulta(QStringLiteral("ERRO ROTINA ") + metodo + QStringLiteral(": ") + QString::fromUtf8(naoAchou));
        // The record is filled while the query is still held; once FechaQueryGenerico has run, the
        // pair may serve another reader.
        r.CarregaDados(*q);
        m.FechaQueryGenerico(ds);
        return r;
    } catch (const std::exception& e) {
        // The statement is saved before the pair goes back, since a later borrower may clear and
        // refill the same SQL list.
        const QStringList linhas = q->SQL();
        m.FechaQueryGenerico(ds);
        const QString cabecalho = QStringLiteral("ERRO ") + metodo;
        TFrMensBrevanton2::Relata(cabecalho, linhas);
        throw ErroConsulta(cabecalho + QLatin1Char('\n') + TextoDoErro(e));
    }
}

// Shared by the readers of items, subgroups, groups, vigencies and agreements, so the text alone
// does not tell which level failed; the method name that LeNivel puts in front of it does.
constexpr const char* kItemNaoAchado = "Item mva não encontrado";

}  // namespace

TInfMvaSubItem Tdmarquivosapl::Apl_ObtemDadosSubItemMva(const QString& codigo) {
    return LeNivel<TInfMvaSubItem>(*this, "Apl_ObtemDadosSubItemMva", AA0144MVA_SUBITENS, codigo,
                                   "SubItem mva não encontrado");
}

TInfMvaItem Tdmarquivosapl::Apl_ObtemDadosItemMva(const QString& codigo) {
    return LeNivel<TInfMvaItem>(*this, "Apl_ObtemDadosItemMva", AA0143MVA_ITENS, codigo, kItemNaoAchado);
}

// Reads the same AA0143MVA_ITENS row as Apl_ObtemDadosItemMva, into another record type. The path
// readers call both and climb by the CODSUBGRUPO of this one.
TInfMvaItem_2 Tdmarquivosapl::Apl_ObtemDadosItemMva_2(const QString& codigo) {
    return LeNivel<TInfMvaItem_2>(*this, "Apl_ObtemDadosItemMva_2", AA0143MVA_ITENS, codigo, kItemNaoAchado);
}

TInfMvaSubGr Tdmarquivosapl::Apl_ObtemDadosSubGrMva(const QString& codigo) {
    return LeNivel<TInfMvaSubGr>(*this, "Apl_ObtemDadosSubGrMva", AA0142MVA_SUBGR, codigo, kItemNaoAchado);
}

TInfMvaGrupo Tdmarquivosapl::Apl_ObtemDadosGrupoMva(const QString& codigo) {
    return LeNivel<TInfMvaGrupo>(*this, "Apl_ObtemDadosGrupoMva", AA0141MVA_GR, codigo, kItemNaoAchado);
}

TInfMvaVigencia Tdmarquivosapl::Apl_ObtemDadosVigenciaMva(const QString& codigo) {
    return LeNivel<TInfMvaVigencia>(*this, "Apl_ObtemDadosVigenciaMva", AA0140MVA_VIGENCIA, codigo, kItemNaoAchado);
}

TInfCadAcordosInter Tdmarquivosapl::Apl_ObtemAcordoInter(const QString& codigo) {
    return LeNivel<TInfCadAcordosInter>(*this, "Apl_ObtemAcordoInter", AA0148MVA_ACORDOS, codigo, kItemNaoAchado);
}

// Climbs from an item key, each level found by the link read just before it, so the steps cannot
// be reordered: item 57 with CODSUBGRUPO 12 leads to subgroup 12, whose CODGRUPO 3 leads to group
// 3, and so to the vigency. When a level fails, its reader shows a window with the statement
// first; the catch here then shows a second one under its own header and puts that header before
// the inner message.
TInfMva_2 Tdmarquivosapl::ObtemDadosMvaApl_2(const QString& codigo) {
    TInfMva_2 mva;
    if (!PegaQueryGenericoVazio()) throw ErroConsulta(consulta::TextoPoolEsgotado());
    if (codigo.isEmpty()) return mva;
    try {
        mva.Item = Apl_ObtemDadosItemMva(codigo);
        mva.Item2 = Apl_ObtemDadosItemMva_2(codigo);
        mva.SubGrupo = Apl_ObtemDadosSubGrMva(mva.Item2.CODSUBGRUPO);
        mva.Grupo = Apl_ObtemDadosGrupoMva(mva.SubGrupo.CODGRUPO);
        mva.Vigencia = Apl_ObtemDadosVigenciaMva(mva.Grupo.CODVIGENCIA);
    } catch (const std::exception& e) {
        const QString cabecalho = QStringLiteral("ERRO Tdmarquivosapl::ObtemDadosMvaApl_2");
        TFrMensBrevanton2::Relata(cabecalho, {});
        throw ErroConsulta(cabecalho + QLatin1Char('\n') + TextoDoErro(e));
    }
    return mva;
}

int Tdmarquivosapl::ProximoCodigoGen(const QString& generator) {
    return Rotinasfirebird::ProximoCodigoGen(proc(), generator);
}

// Here codigo is a sub-item key, one level below the one ObtemDadosMvaApl_2 starts from; the rest
// of the climb is the same.
TInfMva Tdmarquivosapl::ObtemDadosMvaApl(const QString& codigo) {
    TInfMva mva;
    if (!PegaQueryGenericoVazio()) throw ErroConsulta(consulta::TextoPoolEsgotado());
    if (codigo.isEmpty()) return mva;
    try {
        mva.SubItem = Apl_ObtemDadosSubItemMva(codigo);
        // CODITEM is a number in the sub-item record while the readers take text. A CODITEM of 0
        // becomes "0", which is not empty, so the item reader searches for it and raises if no
        // such row exists.
        const QString item = QString::number(mva.SubItem.CODITEM);
        mva.Item = Apl_ObtemDadosItemMva(item);
        mva.Item2 = Apl_ObtemDadosItemMva_2(item);
        mva.SubGrupo = Apl_ObtemDadosSubGrMva(mva.Item2.CODSUBGRUPO);
        mva.Grupo = Apl_ObtemDadosGrupoMva(mva.SubGrupo.CODGRUPO);
        mva.Vigencia = Apl_ObtemDadosVigenciaMva(mva.Grupo.CODVIGENCIA);
    } catch (const std::exception& e) {
        const QString cabecalho = QStringLiteral("ERRO Tdmarquivosapl::ObtemDadosMvaApl");
        TFrMensBrevanton2::Relata(cabecalho, {});
        throw ErroConsulta(cabecalho + QLatin1Char('\n') + TextoDoErro(e));
    }
    // Set once the whole path has been read. An empty codigo returns earlier with ok at its
    // default, which is how a caller tells that answer from a filled one.
    mva.ok = true;
    return mva;
}

// The quiet counterpart of Apl_ObtemDadosSubItemMva: text that is no whole number, or a key
// without a row, gives a default record with no window and no exception. " 57 " is searched as 57,
// while "57a" never reaches the database.
TInfMvaSubItem Tdmarquivosapl::LocalizaSubItemMva(const QString& codigo) {
    TInfMvaSubItem r;
    bool numero = false;
    const qlonglong n = codigo.trimmed().toLongLong(&numero);
    if (!numero) return r;
    Leitura(
        consulta::OperacaoM(QStringLiteral("ERRO ROTINA Tdmarquivosapl::LocalizaSubItemMva: ")),
        [&](QStringList& l) {
            l << QStringLiteral("SELECT * FROM ") + AA0144MVA_SUBITENS << QStringLiteral("WHERE CODIGO = ") + QString::number(n);
        },
        [&](fb::Query& q) {
            if (!q.Eof()) r.CarregaDados(q);
        });
    return r;
}

// ================================================ highest keys, generators

qint64 Tdmarquivosapl::ObtemMaxCodigoTab(const QString& tabela) {
    // MAX over an empty table still returns one row, holding NULL, so both tests below are needed
    // and the answer stays 0. The failure text names AbreMaxCodigoTab, not this method.
    qint64 maior = 0;
    Leitura(
        QStringLiteral("ERRO ROTINA Tdmarquivosapl::AbreMaxCodigoTab: "), Trata::S,
        [&](QStringList& l) { l << QStringLiteral("SELECT MAX(CODIGO) FROM ") + consulta::TabelaDoBanco(*db_, tabela); },
        [&](fb::Query& q) {
            if (!q.Eof() && !q.Fields(0).IsNull()) maior = q.Fields(0).AsInt64();
        });
    return maior;
}

// Works inside the caller's transaction when tr is given, starting it if necessary and leaving its
// commit to the caller; otherwise EmTransacaoPropria supplies one. The text left in falho, if
// there is one, is reported as the statement that failed.
void Tdmarquivosapl::AcertaGeneratorsGrupo(const char* operacao, const QStringList& tabelas, fb::Transaction* tr) {
    QString falho;
    try {
        if (!db_) throw ErroConsulta(QStringLiteral("módulo de consultas da aplicação sem conexão"));
        const auto corpo = [&](fb::Transaction& t) { Rotinasfirebird::AcertaGeneratorsMaxCodigo(t, tabelas, &falho); };
        if (tr) {
            tr->EnsureStarted();
            corpo(*tr);
        } else {
            Rotinasfirebird::EmTransacaoPropria(*db_, corpo);
        }
    } catch (const std::exception& e) {
        Falha(QStringLiteral("ERRO ROTINA Tdmarquivosapl::") + QLatin1String(operacao) + QStringLiteral(": ") +
                  TextoDoErro(e),
              Trata::S, falho.isEmpty() ? QStringList() : QStringList{falho});
    }
    // Placed after the try block, so it stays truthful only while Falha leaves by an exception.
    // With a caller's transaction it appears before that transaction is committed.
    ui::ShowMessage(QStringLiteral("operação bem sucedida"));
}

void Tdmarquivosapl::AcertaGeneratorsMvaApl(fb::Transaction* tr) {
    AcertaGeneratorsGrupo("AcertaGeneratorsMvaApl", Tdmdbapl::TabelasMva(), tr);
}

void Tdmarquivosapl::AcertaGeneratorsNcmApl(fb::Transaction* tr) {
    AcertaGeneratorsGrupo("AcertaGeneratorsNcmApl", Tdmdbapl::TabelasNcm(), tr);
}
