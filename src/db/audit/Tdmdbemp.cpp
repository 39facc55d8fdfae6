#include "db/audit/Tdmdbemp.h"

#include "db/audit/TotaisCaixa.h"

#include "records/Geralbrevanton.h"
#include "records/GeralbrevantonPastas.h"
#include "common/Rotinasfirebird.h"
#include "common/Rotinasgerais.h"
#include "common/TFrAguarde.h"
#include "common/TFrMensBrevanton2.h"
#include "db/application/Tdmdbapl.h"
#include "db/audit/TIbTabFiscal.h"
#include "db/schema/SchemaBuilder.h"
#include "fb/Catalog.h"
#include "fb/Error.h"
#include "ini/IniFile.h"
#include "common/Geralbrevanton_4.h"
#include "records/TInfServico.h"
#include "common/TVarDb.h"
#include "text/Cp1252.h"
#include "ui/Dialogs.h"
#include "text/EscritorArquivo.h"

#include <QFile>
#include <QSet>

#include <exception>

Tdmdbemp* dmdbemp = nullptr;

Tdmdbemp& Dmdbemp() {
    if (!dmdbemp) dmdbemp = new Tdmdbemp;
    return *dmdbemp;
}

namespace {

QString MensagemDe(const std::exception& e) {
    if (const auto* f = dynamic_cast<const fb::Error*>(&e)) return f->message();
    if (const auto* r = dynamic_cast<const Rotinasgerais::Erro*>(&e)) return r->message();
    return QString::fromUtf8(e.what());
}

// The steps left out for a missing file already said in this run of the
// program, each under the audit database it was said for.
QSet<QString>& EtapasSemArquivoDitas() {
    static QSet<QString> ditas;
    return ditas;
}

}  // namespace

const QString Tdmdbemp::kEtapasNaoExecutadas =
    QStringLiteral("O BANCO DE DADOS DA EMPRESA FOI ABERTO SEM AS ETAPAS ABAIXO");

Tdmdbemp::Tdmdbemp() : tr(db.DefaultTransaction()) {
    fb::ConnectParams p = db.params();
    p.databaseName.clear();
    db.setParams(p);
    ibsql = std::make_unique<fb::Query>(db, &tr);
    qr = std::make_unique<fb::Query>(db, &tr);
    proc = std::make_unique<fb::StoredProc>(db, &tr);
    RegistroObjetos = [] { return ObjetosVersionados(); };
    MensagemAguarde = [](const QString& texto) {
        if (FrAguarde) FrAguarde->AcrescentaMensagem(texto);
    };
    Aviso = [](const QString& texto) { ui::dialogs().Message(texto); };
}

Tdmdbemp::~Tdmdbemp() {
    TIbTabFiscal& b = IbTabFiscal();
    b.AtribuiDb(nullptr);
    b.AtribuiTr(nullptr);
    ibsql->Close();
    qr->Close();
    try {
        if (tr.InTransaction()) tr.Rollback();
        db.Close();
    } catch (...) {
    }
    if (dmdbemp == this) dmdbemp = nullptr;
}

void Tdmdbemp::acrescentaMensagem(const QString& texto) {
    if (MensagemAguarde) MensagemAguarde(texto);
}

void Tdmdbemp::naoExecutada(const QString& etapa, bool avisada) {
    EtapasNaoExecutadas << etapa;
    if (avisada) etapasAvisadas_ << etapa;
    acrescentaMensagem(QStringLiteral("NÃO EXECUTADA: ") + etapa);
}

void Tdmdbemp::naoExecutadaSemArquivo(const QString& etapa, const QString& comoResolver) {
    naoExecutada(etapa);
    etapasSemArquivo_.insert(etapa, comoResolver);
}

QString Tdmdbemp::TextoEtapasNaoExecutadas() const {
    QStringList etapas;
    for (const QString& e : EtapasNaoExecutadas) {
        if (etapasAvisadas_.contains(e)) continue;
        const QString como = etapasSemArquivo_.value(e);
        etapas << (como.isEmpty() ? e : e + QLatin1Char('\n') + como);
    }
    return etapas.join(QStringLiteral("\n\n"));
}

// ---- opening -------------------------------------------------------------------

bool Tdmdbemp::AbreBancoDeDados() { return PreparaBancoDeDados(); }

bool Tdmdbemp::AbreBancoAuditoria() {
    // A preparation that fails says why; the caller goes back to where the
    // user was, with the database closed, and the program goes on. One that
    // left steps out (a fill file refused, its table left for a mended file)
    // says which, at every opening that leaves them out; a step left out for
    // a missing file is said, with what to do, at the first opening of this
    // audit in the run (the launchers that open it again, as after an
    // import, would say it again and again), and the workbench shows it
    // again on demand.
    if (AbreBancoDeDados()) {
        const QString banco = db.params().databaseName;
        QStringList etapas;
        for (const QString& e : std::as_const(EtapasNaoExecutadas)) {
            if (etapasAvisadas_.contains(e)) continue;
            const auto semArquivo = etapasSemArquivo_.constFind(e);
            if (semArquivo == etapasSemArquivo_.cend()) {
                etapas << e;
                continue;
            }
            const QString chave = banco + QLatin1Char('\n') + e;
            if (EtapasSemArquivoDitas().contains(chave)) continue;
            EtapasSemArquivoDitas().insert(chave);
            etapas << e + QLatin1Char('\n') + *semArquivo;
        }
        if (!etapas.isEmpty()) TFrMensBrevanton2::RelataDetalhe(kEtapasNaoExecutadas, etapas.join(QStringLiteral("\n\n")));
        return true;
    }
    TFrMensBrevanton2::RelataDetalhe(QStringLiteral("O BANCO DE DADOS DA EMPRESA NÃO PODE SER PREPARADO"),
                                     MensagemFalha);
    return false;
}

bool Tdmdbemp::ReabreBancoDeDados() {
    FechaBancoDeDados();
    return PreparaBancoDeDados();
}

bool Tdmdbemp::PreparaBancoDeDados() {
    preparado_ = false;
    EtapasNaoExecutadas.clear();
    etapasAvisadas_.clear();
    etapasSemArquivo_.clear();
    MensagemFalha.clear();
    try {
        ibsql->Close();
        qr->Close();
        TIbTabFiscal& b = IbTabFiscal();
        b.AtribuiDb(&db);
        b.AtribuiTr(&tr);
        b.AtribuiHost(Servidor());
        b.AtribuiDirBancoDeDados(PastaBancoDeDados());
        b.AtribuiNomeBancoDeDados(NomeArquivoBancoDeDados());
        b.AtribuiUsuarioNome(Usuario());
        b.AtribuiUsuarioSenha(Senha());

        // The audit file is created by its own schema builder only; the side
        // stores then add their tables to it.
        b.AbreBancoDeDados();

        acrescentaMensagem(QStringLiteral("Prepara Banco De Dados Xml"));
        PreparaBancoXml();
        acrescentaMensagem(QStringLiteral("Prepara Banco De Dados Tdm"));
        PreparaBancoTdm();

        GravaResumo();
        Textosnomespastas::CriaPastasEmpresa();

        acrescentaMensagem(QStringLiteral("Adapta Banco De Dados da empresa"));
        AdaptaBancoDeDados();

        acrescentaMensagem(QStringLiteral("Preenche tabelas Banco De Dados da empresa"));
        PreencheTabelas();
        MoveSaldoCredorInicialIcms();

        LeParametros();

        acrescentaMensagem(QStringLiteral("Verifica procedures da empresa"));
        VerificaProcedures();

        acrescentaMensagem(QStringLiteral("Prepara totais do caixa da empresa"));
        PreparaTotaisCaixa(db);

        // A file made by this opening was built and prepared with forced
        // writes off: they are back on before the file is handed out.
        ibsql->Close();
        qr->Close();
        b.LigaGravacaoForcada();
        preparado_ = true;
        return true;
    } catch (const std::exception& e) {
        MensagemFalha = MensagemDe(e);
        // Whatever the failing step showed stays shown; the half-prepared
        // database is not left open for the caller to use.
    }
    ibsql->Close();
    qr->Close();
    try {
        if (tr.InTransaction()) tr.Rollback();
        db.Close();
    } catch (...) {
    }
    TIbTabFiscal& b = IbTabFiscal();
    if (b.CriouBancoDeDados()) {
        // Forced writes back on, also for a file whose preparation failed.
        try {
            schema::SetForcedWrites(db.params(), true);
        } catch (...) {
        }
    }
    return false;
}

Abertura<std::optional<QString>(Tdmdbemp&)>& Tdmdbemp::EtapaBancoXml() {
    static Abertura<std::optional<QString>(Tdmdbemp&)> a(QStringLiteral("armazém de NF-e XML indisponível neste programa"));
    return a;
}

Abertura<void(Tdmdbemp&)>& Tdmdbemp::EtapaBancoTdm() {
    static Abertura<void(Tdmdbemp&)> a(QStringLiteral("armazém de ECF indisponível neste programa"));
    return a;
}

void Tdmdbemp::PreparaBancoXml() {
    // The NF-e XML store lives in the same file (see its step). A store that
    // does not open has been reported by the store module; the preparation
    // goes on without it.
    const QString etapa = QStringLiteral("Prepara Banco De Dados Xml (armazém de NF-e XML): ");
    if (!EtapaBancoXml().Disponivel()) {
        naoExecutada(etapa + QStringLiteral("armazém indisponível neste programa"));
        return;
    }
    const std::optional<QString> falha = EtapaBancoXml()(*this);
    if (falha) naoExecutada(etapa + *falha);
}

void Tdmdbemp::PreparaBancoTdm() {
    // The ECF store lives in the same file (see its step). A store that does
    // not open fails the preparation with the store's message.
    EtapaBancoTdm()(*this);
}

// ---- where the database is -------------------------------------------------------

QString Tdmdbemp::NomeArquivoBancoDeDados() const { return servico.NomeArquivoBancoDadosEmp(); }

QString Tdmdbemp::PastaBancoDeDados() const { return servico.PastaEmpresa(); }

QString Tdmdbemp::Servidor() const { return servico.Host(); }

QString Tdmdbemp::Usuario() const { return QStringLiteral("SYSDBA"); }

QString Tdmdbemp::Senha() const {
    ini::IniFile cfg(Rotinasgerais::CaminhoExecutavelSemExtensao() + QStringLiteral(".cfg"));
    return cfg.ReadString(QStringLiteral("PARAMETROS"), QStringLiteral("SENHA_DB"), QString());
}

QString Tdmdbemp::NomeCompletoBancoDeDados() const { return IbTabFiscal().NomeBancoDeDados(); }

// ---- summary files ---------------------------------------------------------------------

QStringList Tdmdbemp::MontaResumo() {
    QStringList l;
    const QString ie = servico.Estab.INSCRICAOESTADUAL;
    l << QStringLiteral("CONTRIBUINTE: ") + servico.Empresa.nome << QStringLiteral("CNPJ: ") + servico.Estab.CNPJ
      << QStringLiteral("INSCRIÇÃO ESTADUAL: ") + ie;
    // Service orders are filed under a numeric registration only: without
    // one the summary has no service-order lines. The orders only complete
    // the summary: one that is not found, or cannot be read (the look-up has
    // reported why), is told in the wait window and the preparation goes on.
    if (dmdbapl && dmdbapl->db.Connected() && Geralbrevanton::InscricaoNumerica(ie)) {
        const auto procura = [&](const QString& tipo, auto obtem, auto linhas) {
            try {
                const auto os = obtem();
                if (os.Ok())
                    linhas(os);
                else
                    acrescentaMensagem(QStringLiteral("nenhuma ") + tipo + QStringLiteral(" encontrada para a inscrição estadual ") + ie.trimmed());
            } catch (const std::exception& e) {
                acrescentaMensagem(tipo + QStringLiteral(" não pode ser lida: ") + MensagemDe(e));
            }
        };
        procura(QStringLiteral("OS1"), [&] { return dmdbapl->ObtemOrdemServico_1(ie); }, [&l](const TInfOrdServ1& os1) {
            l << QStringLiteral("NUMERO OS1: ") + QString::number(os1.NUMERO) << QStringLiteral("DATA OS1: ") + os1.DATA
              << QStringLiteral("PERÍODO OS1: ") + os1.PERIODO_INI + QStringLiteral(" A ") + os1.PERIODO_FIM;
        });
        procura(QStringLiteral("OS2"), [&] { return dmdbapl->ObtemOrdemServico_2(ie); }, [&l](const TInfOrdServ2& os2) {
            l << QStringLiteral("NUMERO OS2: ") + QString::number(os2.NUMERO) << QStringLiteral("DATA OS2: ") + os2.DATA
              << QStringLiteral("PERÍODO OS2: ") + os2.PERIODO_INI + QStringLiteral(" A ") + os2.PERIODO_FIM;
        });
    }
    return l;
}

void Tdmdbemp::GravaResumo() {
    ListaCmd1 = MontaResumo();
    QString conteudo;
    for (const QString& linha : ListaCmd1) conteudo += linha + QStringLiteral("\r\n");
    const QString pastaEmp = servico.PastaEmpresa();
    const QString nome = servico.Empresa.nome;
    // The company's name is the user's text: named by what a file name may
    // hold ("S/A" no folder), within the length the systems take.
    const QStringList arquivos{
        MontaCaminho(pastaEmp, text::NomeArquivoDeTexto(QStringLiteral("dados_") + servico.Estab.CNPJ + QStringLiteral(".txt"))),
        MontaCaminho(pastaEmp, text::NomeArquivoDeTexto(nome + QStringLiteral(".txt"))),
        MontaCaminho(servico.DiretorioDadosAplicacao(),
                     text::NomeArquivoDeTexto(servico.CnpjBase() + QStringLiteral("_") + nome + QStringLiteral(".txt"))),
    };
    // The summary only informs: one that cannot be written is said among
    // the steps left out, and the opening goes on.
    for (const QString& arq : arquivos) {
        if (QString erro; !text::GravaArquivo(arq, conteudo, text::Codificacao::Cp1252, &erro))
            naoExecutada(QStringLiteral("resumo da empresa: ") + erro, false);
    }
}

// ---- parameters --------------------------------------------------------------------------

void Tdmdbemp::LeParametros() {
    fb::Query q(db, &tr);
    Geralbrevanton::ParametrosEmp.CarregaDaTabela(q);
    q.Close();
    TListaParamBrevanton& lista = Geralbrevanton::ParametrosEmp;
    // A procedure whose version is not recorded is installed by the check,
    // so no version of a procedure is assumed here.
    if (!lista.ExisteNome(servico.NomeParamVersaoApl()))
        lista.AdicionaItem(QStringLiteral("1"), servico.NomeParamVersaoApl(), servico.VersaoAplPrevista());
    if (!lista.ExisteNome(servico.NomeParamVersaoEmp()))
        lista.AdicionaItem(QStringLiteral("2"), servico.NomeParamVersaoEmp(), servico.VersaoEmpPrevista());
}

void Tdmdbemp::GravaParametros() {
    // Written by key through the list, as the application database's
    // parameters are: only the names whose values changed since they were
    // read, in one unit of work on the module's transaction.
    try {
        Geralbrevanton::ParametrosEmp.GravaNaTabela(*ibsql);
    } catch (const std::exception& e) {
        throw Rotinasgerais::Erro(QStringLiteral("ERRO ROTINA Tdmdbemp::GravaParametros\n") + MensagemDe(e));
    }
}

// ---- commands, transaction, close -----------------------------------------------------------

void Tdmdbemp::ConfirmaTransacao() {
    if (tr.InTransaction()) tr.CommitRetaining();
}

void Tdmdbemp::EnviaComandoDb(const QString& texto) {
    ibsql->Close();
    ibsql->SQL().clear();
    ibsql->SQL() << texto;
    ibsql->ExecSQL();
    ConfirmaTransacao();
    ibsql->Close();
}

void Tdmdbemp::EnviaComandoDb() {
    try {
        EnviaComandoDb(ListaCmd1.join(QLatin1Char('\n')));
    } catch (const std::exception& e) {
        const QString texto = QStringLiteral("ERRO ROTINA Tdmdbemp::EnviaComandoDb: ") + MensagemDe(e);
        TFrMensBrevanton2::Relata(texto, ListaCmd1);
        throw Rotinasgerais::Erro(texto);
    }
}

void Tdmdbemp::FechaBancoDeDados() {
    if (!db.Connected()) {
        preparado_ = false;
        return;
    }
    // A failure here leaves the database open and prepared.
    GravaParametros();
    ConfirmaTransacao();
    preparado_ = false;
    ibsql->Close();
    qr->Close();
    if (tr.InTransaction()) tr.Rollback();
    db.Close();
}

void Tdmdbemp::ListaTabelas(QStringList& lista) {
    lista.clear();
    QStringList nomes = fb::catalog::TableNames(db);
    for (QString& n : nomes) n = n.trimmed();
    nomes.sort();
    lista = nomes;
}

int Tdmdbemp::ProximoCodigo(const QString& tabela) { return Rotinasfirebird::ProximoCodigo(*proc, tabela); }

bool Tdmdbemp::tabelaVazia(fb::Query& q, const QString& tabela) {
    q.Close();
    q.setSql(QStringLiteral("SELECT FIRST 1 1 FROM ") + tabela);
    q.Open();
    q.First();
    const bool vazia = q.Eof();
    q.Close();
    return vazia;
}
