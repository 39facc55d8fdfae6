/*
 * Copies the MVA codes of unified items back to the entry items of the databases they came from.
 * Devolve gathers the consecutive rows of one origin and hands them to DevolveOrigem, which opens
 * that database, tests each item and writes the accepted codes in one transaction. A failing
 * origin is rolled back and ends the walk, while origins finished before it stay committed. The
 * list must come grouped by COD_BD_ORIGEM, since a change in that column closes a group. Relatorio
 * turns the resulting summaries into text.
 */
#include "calc/anticipation/TDevolveMvaOrigens.h"

#include "records/Geralbrevanton.h"
#include "common/Rotinasgerais.h"
#include "common/QueryPool.h"
#include "db/unified/Tdmdbunif.h"
#include "fb/Query.h"
#include "common/TVarDb.h"
#include "records/Tdmdbemp_2.h"

#include <QDir>
#include <QFileInfo>

#include <cmath>

namespace {

constexpr int kChavesNoRelatorio = 20;

// Shortens long lists: 25 keys give the first 20 followed by "...".
QString Chaves(const QList<qint64>& chaves) {
    QStringList t;
    for (int i = 0; i < chaves.size() && i < kChavesNoRelatorio; ++i) t << QString::number(chaves.at(i));
    if (chaves.size() > kChavesNoRelatorio) t << QStringLiteral("...");
    return t.join(QStringLiteral(", "));
}

// NULL and 0 take different paths in DevolveOrigem, so NULL must not be flattened to 0.
std::optional<int> CodigoOuNulo(const fb::Field& f) {
    if (f.IsNull()) return std::nullopt;
    return f.AsInteger();
}

}  // namespace

TDevolveMvaOrigens::TDevolveMvaOrigens(Tdmdbunif& unif, Tdmdbemp_2& emp) : unif_(unif), emp_(emp) {
    Pergunta = [](const QString& texto) { return Rotinasgerais::Pergunta(texto); };
}

TInfCadDbOrigem TDevolveMvaOrigens::AbreOrigem(int codigo) {
    const TInfCadDbOrigem origem = LeOrigem(codigo);
    Abre(origem);
    return origem;
}

TInfCadDbOrigem TDevolveMvaOrigens::LeOrigem(int codigo) {
    // Valid codes start at 1. Inside DevolveOrigem this error is caught and becomes the origin's
    // failure text.
    if (codigo < 1)
        throw Rotinasgerais::Erro(QStringLiteral("ERRO ROTINA TFrAntecipUnif::AbreDbEmp_2: Codigo Db Origem (") +
                                  QString::number(codigo) + QStringLiteral(") invalido"));
    const TInfCadDbOrigem origem = unif_.ObtemDadosDbOrigem(QString::number(codigo));
    if (!origem.ok)
        throw Rotinasgerais::Erro(
            QStringLiteral("ERRO ROTINA TFrAntecipUnif::AbreDbEmp_2: objeto da classe TInfCadDbOrigem não está ok"));
    return origem;
}

void TDevolveMvaOrigens::Abre(const TInfCadDbOrigem& origem) {
    // The hook is optional and runs before the open, so it is called even when the open then
    // fails.
    if (AoAbrir) AoAbrir(origem);
    // Splits the stored path: /dados/emp1/base.fdb gives the directory /dados/emp1 and the file
    // base.fdb.
    const QFileInfo arquivo(origem.ARQUIVO);
    VarDbEmp.diretorio = QDir::toNativeSeparators(arquivo.path());
    VarDbEmp.arquivo = arquivo.fileName();
    emp_.AbreBancoDeDados(TVarDbEmp(VarDbEmp));
}

// Empty answers are cached too, so an unknown code is asked for once per run. With no MvaAplicacao
// set, every code is unknown.
std::optional<double> TDevolveMvaOrigens::MvaDaAplicacao(int codigo) {
    auto it = mvaAplicacao_.find(codigo);
    if (it == mvaAplicacao_.end())
        it = mvaAplicacao_.insert(codigo, MvaAplicacao ? MvaAplicacao(codigo) : std::nullopt);
    return *it;
}

QList<ResumoOrigem> TDevolveMvaOrigens::Devolve(fb::Query& lista, OpcaoDevolucao opcao) {
    mvaAplicacao_.clear();
    QList<ResumoOrigem> resumos;
    // The items of one origin follow each other in the list's order.
    int atual = 0;
    // Needed besides atual, because a first row with origin 0 would otherwise look like the
    // continuation of a group.
    bool temAtual = false;
    QList<Item> itens;
    // Closes the group gathered so far and returns false when it failed. With origins 3, 3, 5, the
    // third row closes origin 3 with two items.
    auto fechaOrigem = [&]() -> bool {
        if (!temAtual) return true;
        ResumoOrigem r;
        r.codigo = atual;
        DevolveOrigem(atual, itens, opcao, r);
        resumos << r;
        itens.clear();
        return r.falha.isEmpty();
    };
    for (lista.First(); !lista.Eof(); lista.Next()) {
        const int origem = lista.FieldByName(QStringLiteral("COD_BD_ORIGEM")).AsInteger();
        if (!temAtual || origem != atual) {
            // After a failure, the failed origin's summary is the last one; later origins are not
            // opened and get none.
            if (!fechaOrigem()) return resumos;
            atual = origem;
            temAtual = true;
        }
        Item i;
        i.pkOrigem = lista.FieldByName(QStringLiteral("COD_PK_ORIGEM")).AsInt64();
        i.codigoNota = lista.FieldByName(QStringLiteral("CODIGONOTA")).AsInt64();
        i.ncm = lista.FieldByName(QStringLiteral("NCM")).AsString().trimmed();
        i.codMva = CodigoOuNulo(lista.FieldByName(QStringLiteral("COD_MVA")));
        itens << i;
    }
    // The last group has no following row to close it. For an empty list this does nothing and the
    // result stays empty.
    fechaOrigem();
    return resumos;
}

void TDevolveMvaOrigens::DevolveOrigem(int codigo, const QList<Item>& itens, OpcaoDevolucao opcao, ResumoOrigem& r) {
    // Tells the handler whether this origin's database was opened. If LeOrigem or Abre raises, it
    // stays false and no rollback is tried on emp_.
    bool aberta = false;
    try {
        const TInfCadDbOrigem origem = LeOrigem(codigo);
        r.arquivo = origem.ARQUIVO;
        Abre(origem);
        aberta = true;
        fb::Transaction& tr = emp_.tr;
        tr.EnsureStarted();
        const QString itensTab = Geralbrevanton::AUD_ENT001_ITENS;
        // The question is asked only for ApagaTodos. A "no" skips just the erasing; the items
        // below are still processed under the same option.
        if (opcao == OpcaoDevolucao::ApagaTodos &&
            Pergunta(QStringLiteral("apagar os códigos de MVA de todos os ítens de entrada do banco de dados de ") +
                     QStringLiteral("origem ") + origem.ARQUIVO + QStringLiteral(" (estabelecimento ") +
                     origem.CODIGOESTAB + QStringLiteral(" - ") + origem.DESCRICAO + QLatin1Char(')'))) {
            fb::Query apaga(emp_.db, &tr);
            // Reaches every item of the origin's table, not only the listed ones. It shares the
            // transaction with the writes below, so a later failure restores the erased codes.
            apaga.setSql(QStringLiteral("UPDATE ") + itensTab + QStringLiteral(" SET COD_MVA = NULL"));
            apaga.ExecSQL();
            r.apagados = true;
        }
        fb::Query le(emp_.db, &tr);
        le.setSql(QStringLiteral("SELECT CODIGONOTA, NCM, COD_MVA FROM ") + itensTab +
                  QStringLiteral(" WHERE CODIGO = :CODIGO"));
        fb::Query sub(emp_.db, &tr);
        sub.setSql(QStringLiteral("SELECT MVA FROM ") + Geralbrevanton::AUD_103MVA_SUBITENS +
                   QStringLiteral(" WHERE CODIGO = :CODIGO"));
        fb::Query grava(emp_.db, &tr);
        grava.setSql(QStringLiteral("UPDATE ") + itensTab + QStringLiteral(" SET COD_MVA = :COD_MVA WHERE CODIGO = :CODIGO"));
        // Whether the origin's own tables hold a code with the register's margin.
        QHash<int, bool> codigoValido;
        // Cached per origin, since the answer depends on that origin's own table, while the
        // application's margin is cached for the whole run.
        auto valido = [&](int cod) {
            auto it = codigoValido.find(cod);
            if (it != codigoValido.end()) return *it;
            bool ok = false;
            if (const std::optional<double> mva = MvaDaAplicacao(cod)) {
                sub.Close();
                sub.ParamByName(QStringLiteral("CODIGO")).setAsInteger(cod);
                sub.Open();
                // Margins are compared as floating point with a tolerance: 35 and 35.0000000001
                // match, 35 and 35.01 do not.
                ok = !sub.Eof() && !sub.Fields(0).IsNull() && std::abs(sub.Fields(0).AsFloat() - *mva) < 1e-9;
                sub.Close();
            }
            codigoValido.insert(cod, ok);
            return ok;
        };
        for (const Item& i : itens) {
            if (!i.codMva) {
                ++r.semCodigo;
                continue;
            }
            le.Close();
            le.ParamByName(QStringLiteral("CODIGO")).setAsInteger(i.pkOrigem);
            le.Open();
            // The key alone does not prove it is the same item: the note and the trimmed NCM must
            // match too. A missing row or a NULL note counts as changed.
            const bool mesmoItem = !le.Eof() && !le.Fields(0).IsNull() && le.Fields(0).AsInt64() == i.codigoNota &&
                                   le.Fields(1).AsString().trimmed() == i.ncm;
            // Must be read before le is closed on the next line.
            const std::optional<int> naOrigem = le.Eof() ? std::nullopt : CodigoOuNulo(le.Fields(2));
            le.Close();
            if (!mesmoItem) {
                r.itemMudou << i.pkOrigem;
                continue;
            }
            // Code 0 means the item has no MVA, so there is no margin to look up.
            if (*i.codMva != 0 && !valido(*i.codMva)) {
                r.codigoAusente << i.pkOrigem;
                continue;
            }
            // An origin item with NULL is written under any option, one with 0 under NulosEZerados
            // or ApagaTodos, and one with code 57 only under ApagaTodos, unless the erasing has
            // already made it NULL.
            const bool escreve = opcao == OpcaoDevolucao::ApagaTodos || !naOrigem ||
                                 (opcao == OpcaoDevolucao::NulosEZerados && *naOrigem == 0);
            if (!escreve) {
                ++r.mantidos;
                continue;
            }
            grava.ParamByName(QStringLiteral("COD_MVA")).setAsInteger(*i.codMva);
            grava.ParamByName(QStringLiteral("CODIGO")).setAsInteger(i.pkOrigem);
            grava.ExecSQL();
            ++r.gravados;
        }
        // Inside the try, so that a failed commit is also reported as this origin's failure.
        emp_.CommitRetaining();
    } catch (const std::exception& e) {
        if (aberta) {
            try {
                if (emp_.tr.InTransaction()) emp_.tr.RollbackRetaining();
            } catch (...) {
            }
        }
        r.falha = consulta::TextoDoErro(e);
        // The results are reset because nothing was kept. The code and, if already read, the file
        // name remain, so the report can name the origin.
        r.gravados = 0;
        r.mantidos = 0;
        r.semCodigo = 0;
        r.apagados = false;
        r.itemMudou.clear();
        r.codigoAusente.clear();
    }
}

QStringList TDevolveMvaOrigens::Relatorio(const QList<ResumoOrigem>& resumos) {
    QStringList l;
    if (resumos.isEmpty()) l << QStringLiteral("nenhum ítem a devolver");
    for (const ResumoOrigem& r : resumos) {
        l << QStringLiteral("ORIGEM %1: %2").arg(r.codigo).arg(r.arquivo);
        if (!r.falha.isEmpty()) {
            l << QStringLiteral("   FALHA, nada foi gravado nesta origem: ") + r.falha;
            // A failed origin shows only its failure, as its counts were reset.
            continue;
        }
        if (r.apagados) l << QStringLiteral("   códigos de MVA de todos os ítens apagados");
        l << QStringLiteral("   gravados: %1").arg(r.gravados);
        l << QStringLiteral("   mantidos (já tinham código): %1").arg(r.mantidos);
        l << QStringLiteral("   sem código no unificado (ítem da origem não alterado): %1").arg(r.semCodigo);
        // The total is the full count even when Chaves shortens the list of keys.
        if (!r.itemMudou.isEmpty())
            l << QStringLiteral("   ignorados, o ítem da origem não é mais o da mesma nota e NCM: %1 (%2)")
                     .arg(r.itemMudou.size())
                     .arg(Chaves(r.itemMudou));
        if (!r.codigoAusente.isEmpty())
            l << QStringLiteral("   ignorados, o código não está nas tabelas de MVA da empresa com a mesma MVA: %1 (%2)")
                     .arg(r.codigoAusente.size())
                     .arg(Chaves(r.codigoAusente));
    }
    return l;
}
