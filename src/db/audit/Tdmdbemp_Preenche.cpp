// Default rows of an audit database: each table is filled only while it is
// empty, so rows the auditor changed, added or deleted are never touched,
// and each table's rows go in one transaction, so a fill cut short leaves
// the table empty for the next opening to fill whole. The outcome codes of
// the MVA attribution, which no auditor edits, are also completed when an
// older program left them short.

#include "db/audit/Tdmdbemp.h"

#include "records/Geralbrevanton.h"
#include "common/ArquivoPreenche.h"
#include "common/EsperaGravacao.h"
#include "common/Rotinasfirebird.h"
#include "common/Rotinasgerais.h"
#include "common/RotinasgeraisArquivos.h"
#include "common/TFrMensBrevanton2.h"
#include "db/application/Tdmdbapl.h"
#include "db/audit/RegistroObjetosAud.h"
#include "fb/Catalog.h"
#include "fb/Error.h"
#include "common/Geralbrevanton_4.h"
#include "seed/Preenchecadcfop.h"
#include "seed/Preencheconvertecfop.h"
#include "seed/Preenchetabaamunic.h"
#include "seed/SementesTabelasApl.h"

#include <QSet>

#include <algorithm>
#include <exception>
#include <functional>

using namespace Geralbrevanton;

namespace {

QString MensagemDe(const std::exception& e) {
    if (const auto* f = dynamic_cast<const fb::Error*>(&e)) return f->message();
    if (const auto* r = dynamic_cast<const Rotinasgerais::Erro*>(&e)) return r->message();
    return QString::fromUtf8(e.what());
}

QString Lit(const QString& s) { return Rotinasgerais::TrataStringFirebird(s); }

struct MvaTabela {
    const QString* alvo;
    const QString* origem;
    const char* ordem;
    QStringList colunas;
};

std::vector<MvaTabela> TabelasMva() {
    using S = QStringList;
    return {
        {&AUD_100MVA_VIGENCIA, &AA0140MVA_VIGENCIA, "DATA_INICIO",
         S{"CODIGO", "NORDEM", "DATA_INICIO", "DATA_FIM", "DESCRICAO"}},
        {&AUD_101MVA_GR, &AA0141MVA_GR, "CODIGO", S{"CODIGO", "CODVIGENCIA", "DESCRICAO"}},
        {&AUD_102MVA_SUBGR, &AA0142MVA_SUBGR, "CODIGO", S{"CODIGO", "CODGRUPO", "DESCRICAO"}},
        {&AUD_103MVA_ITENS, &AA0143MVA_ITENS, "CODIGO",
         S{"CODIGO", "CODSUBGRUPO", "DESCRICAO", "ITEM_ANEXO1", "NCM_ANEXO1"}},
        {&AUD_103MVA_SUBITENS, &AA0144MVA_SUBITENS, "CODIGO", S{"CODIGO", "CODITEM", "DESCRICAO", "ITEM_ANEXO1", "MVA"}},
        {&AUD_1031MVA_IT_NCM, &AA0145MVA_IT_NCM, "NCM", S{"CODIGO", "CODITEM", "NCM", "ITEM_ANEXO1", "CONTROLE"}},
        {&AUD_1032MVA_IT_CEST, &AA0146MVA_IT_CEST, "CODIGO", S{"CODIGO", "CODITEM", "CEST", "OBS", "CONTROLE"}},
    };
}

}  // namespace

// ---- initial records ---------------------------------------------------------------

void PreencheConfiguracoesTexto(QStringList& l) {
    l.clear();
    for (const char* nome : {"SALDO INICIAL DO CAIXA", "SALDO CREDOR INICIAL ICMS"})
        l << QStringLiteral("INSERT INTO ") + AA003_CONFIG + QStringLiteral(" ( NOME, VALOR, CONTROLE ) VALUES ( '") +
                 QString::fromLatin1(nome) + QStringLiteral("', '0', 1 )");
}

void PreencheCatApuIcmsTexto(QStringList& l) {
    l.clear();
    struct C {
        int codigo;
        const char* descricao;
        const char* dc;
    };
    for (const C& c : {C{2, "Outros Débitos", "D"}, C{3, "Extorno de Créditos", "D"}, C{6, "Outros Créditos", "C"},
                       C{7, "Extorno de Débitos", "C"}, C{12, "Dedução de Icms a Recolher", "X"}})
        l << QStringLiteral("INSERT INTO ") + AUD031_APUICMS_CAT + QStringLiteral(" ( CODIGO, DESCRICAO, DC ) VALUES ( ") +
                 QString::number(c.codigo) + QStringLiteral(", ") + Lit(QString::fromUtf8(c.descricao)) +
                 QStringLiteral(", '") + QString::fromLatin1(c.dc) + QStringLiteral("' )");
    l << QStringLiteral("SET GENERATOR ") + Rotinasfirebird::NomeGenerator(AUD031_APUICMS_CAT) + QStringLiteral(" to 12");
}

void PreencheTipoDocGrupoTexto(QStringList& l) {
    l.clear();
    l << QStringLiteral("INSERT INTO ") + AA000_TPDOC_GRUPO + QStringLiteral(" ( CODIGO, DESCRICAO ) VALUES ( 1, 'Documentos' )")
      << QStringLiteral("SET GENERATOR ") + Rotinasfirebird::NomeGenerator(AA000_TPDOC_GRUPO) + QStringLiteral(" to 1");
}

void PreencheTipoDocSubGrupoTexto(QStringList& l) {
    l.clear();
    l << QStringLiteral("INSERT INTO ") + AA001_TPDOC_SUBGR +
             QStringLiteral(" ( CODIGO, CODIGO_GRUPO, DESCRICAO ) VALUES ( 1, 1, 'Documentos contábeis' )")
      << QStringLiteral("SET GENERATOR ") + Rotinasfirebird::NomeGenerator(AA001_TPDOC_SUBGR) + QStringLiteral(" to 1");
}

void PreencheTipoDocItemTexto(QStringList& l) {
    l.clear();
    l << QStringLiteral("INSERT INTO ") + AA002_TPDOC_ITEM +
             QStringLiteral(" ( CODIGO, CODIGO_SUBGRUPO, DESCRICAO ) VALUES ( 1, 1, 'Duplicatas' )")
      << QStringLiteral("SET GENERATOR ") + Rotinasfirebird::NomeGenerator(AA002_TPDOC_ITEM) + QStringLiteral(" to 1");
}

namespace {

void FormasTexto(QStringList& l, const QString& tabela, const QString& conta, const char* primeira) {
    l.clear();
    const std::pair<const char*, const char*> formas[] = {{primeira, "N"},
                                                          {"A vista, em dinheiro", "S"},
                                                          {"A vista, em cheque, Banco ...", "S"},
                                                          {"A vista, transferencia bancária, Banco ...", "S"}};
    int codigo = 0;
    for (const auto& [descricao, caixa] : formas)
        l << QStringLiteral("INSERT INTO ") + tabela + QStringLiteral(" ( CODIGO, DESCRICAO, ") + conta +
                 QStringLiteral(", CAIXA ) VALUES ( ") + QString::number(++codigo) + QStringLiteral(", ") +
                 Lit(QString::fromUtf8(descricao)) + QStringLiteral(", NULL, '") + QString::fromLatin1(caixa) +
                 QStringLiteral("' )");
    l << QStringLiteral("SET GENERATOR ") + Rotinasfirebird::NomeGenerator(tabela) + QStringLiteral(" to 4");
}

}  // namespace

void PreencheFormasPgtosTexto(QStringList& l) {
    FormasTexto(l, AUD040_FORMASPGTOS, QStringLiteral("CONTACREDORA"), "Sem pagamento");
}

void PreencheFormasRctosTexto(QStringList& l) {
    FormasTexto(l, AUD041_FORMASRCTOS, QStringLiteral("CONTADEVEDORA"), "Sem recebimento");
}

// ---- the fill ---------------------------------------------------------------------------

void Tdmdbemp::ExecutaLista(const QStringList& comandos) {
    // The rows of one table go in together or not at all; beside another
    // program's open write they wait within a bound, under the waiting window.
    fb::Transaction t(db);
    fb::Query cmd(db, &t);
    cmd.ParamCheck = false;
    QString atual;
    try {
        GravaComEspera(t, QStringLiteral("ERRO ROTINA Tdmdbemp::ExecutaLista"), [&] {
            t.StartTransaction();
            for (const QString& c : comandos) {
                atual = c;
                cmd.Close();
                cmd.setSql(c);
                cmd.ExecSQL();
            }
            cmd.Close();
        });
    } catch (const GravacaoRecusada&) {
        // Stopped by the user while it waited: nothing to report but that.
        cmd.Close();
        throw;
    } catch (const std::exception& e) {
        cmd.Close();
        try {
            if (t.InTransaction()) t.Rollback();
        } catch (...) {
        }
        const QString texto = QStringLiteral("ERRO ROTINA Tdmdbemp::ExecutaLista: ") + MensagemDe(e);
        TFrMensBrevanton2::Relata(texto, QStringList{atual});
        throw Rotinasgerais::Erro(texto);
    }
}

void Tdmdbemp::PreencheTabelas() {
    fb::Query q(db, &tr);
    QStringList lista;

    // Outcomes of the MVA attribution of an entry item: codes 1 to 4, which
    // the entry items name. Filled in one transaction; a table that an older
    // program left short of them (killed between its rows) gets the missing
    // codes, and its generator passes the highest of them.
    {
        const char* const passou[] = {"Foi atribuido um codigo de MVA", "Item sem código de MVA",
                                      "Não cabe antecipar embora tenha MVA", "MVA atribuido por ítens do grupo"};
        const bool vazia = tabelaVazia(q, AUD_ENT106_PASSOU_MVA);
        QSet<int> presentes;
        if (!vazia) {
            q.Close();
            q.setSql(QStringLiteral("SELECT CODIGO FROM ") + AUD_ENT106_PASSOU_MVA +
                     QStringLiteral(" WHERE CODIGO BETWEEN 1 AND 4"));
            q.Open();
            for (q.First(); !q.Eof(); q.Next()) presentes.insert(q.Fields(0).AsInteger());
            q.Close();
        }
        lista.clear();
        QStringList codigos;
        for (int codigo = 1; codigo <= 4; ++codigo) {
            if (presentes.contains(codigo)) continue;
            lista << QStringLiteral("INSERT INTO ") + AUD_ENT106_PASSOU_MVA + QStringLiteral(" ( CODIGO, DESCRICAO ) VALUES ( ") +
                         QString::number(codigo) + QStringLiteral(", ") + Lit(QString::fromUtf8(passou[codigo - 1])) +
                         QStringLiteral(" )");
            codigos << QString::number(codigo);
        }
        if (!lista.isEmpty()) {
            const QString gen = Rotinasfirebird::NomeGenerator(AUD_ENT106_PASSOU_MVA);
            const qint64 atual = fb::catalog::GeneratorValue(db, gen);
            if (atual < 4) lista << QStringLiteral("SET GENERATOR ") + gen + QStringLiteral(" TO 4");
            ExecutaLista(lista);
            if (!vazia)
                acrescentaMensagem(AUD_ENT106_PASSOU_MVA + QStringLiteral(" completada: códigos ") +
                                   codigos.join(QStringLiteral(", ")));
        }
    }

    // The company's MVA tables.
    PreencheTabelasMvaEmp();

    // Tables filled from built-in row lists.
    struct Rotina {
        const QString* tabela;
        void (*monta)(QStringList&);
    };
    const Rotina rotinas[] = {
        {&AA003_CONFIG, PreencheConfiguracoesTexto},
        {&AUD031_APUICMS_CAT, PreencheCatApuIcmsTexto},
        {&AA000_TPDOC_GRUPO, PreencheTipoDocGrupoTexto},
        {&AA001_TPDOC_SUBGR, PreencheTipoDocSubGrupoTexto},
        {&AA002_TPDOC_ITEM, PreencheTipoDocItemTexto},
        {&AUD040_FORMASPGTOS, PreencheFormasPgtosTexto},
        {&AUD041_FORMASRCTOS, PreencheFormasRctosTexto},
        {&AUD_14_CAD_CFOP, Preenchecadcfop::PreencheCadCfopTexto},
        {&AUD_15_CONVERTE_CFOP, Preencheconvertecfop::PreencheConverteCfopTexto},
    };
    for (const Rotina& r : rotinas) {
        if (!tabelaVazia(q, *r.tabela)) continue;
        r.monta(lista);
        if (lista.isEmpty()) {
            naoExecutada(QStringLiteral("Preenche ") + *r.tabela + QStringLiteral(" (linhas padrão não disponíveis)"));
            continue;
        }
        ExecutaLista(lista);
    }

    // 4 to 6. States, distances between states, municipalities.
    if (tabelaVazia(q, AA_009CAD_UF)) PreencheUfs();
    if (tabelaVazia(q, AA_011DISTA_UF)) PreencheDistancias();
    if (tabelaVazia(q, AA_010CAD_MUNIC)) PreencheMunicipios();

    // State revenue codes of anticipation, in one transaction: a fill cut
    // short leaves the register empty, and the next opening fills it whole.
    // Rows the auditors changed or deleted are never touched.
    if (tabelaVazia(q, AUD090_CADRECEITAS_QZ)) {
        const std::pair<int, const char*> receitas[] = {{2183, "ICMS ANTECIPACAO DE DESCREDENCIADOS"},
                                                        {1145, "ICMS ANTECIPAÇÃO TRIBUTÁRIA"},
                                                        {1187, "ICMS SUBST TRIBUTARIA  POR OPERAÇÃO CONT INSCR"},
                                                        {2175, "ICMS - ANTECIPACAO PARCIAL"}};
        lista.clear();
        for (const auto& [codigo, descricao] : receitas)
            lista << QStringLiteral("INSERT INTO ") + AUD090_CADRECEITAS_QZ + QStringLiteral(" ( CODIGO, DESCRICAO ) VALUES ( ") +
                         QString::number(codigo) + QStringLiteral(", ") + Lit(QString::fromUtf8(descricao)) +
                         QStringLiteral(" )");
        ExecutaLista(lista);
    }

    // Inspection-process registers, from the fill folder or by default.
    // Each table is filled from its file whole, in a transaction of its
    // own, after every text was measured against its column: a file that
    // cannot be read or a line refused (named by file, line and column)
    // leaves that table empty for an opening with a mended file, the step
    // reported as not run, and the opening goes on. A last line without its
    // end that passed every check is stored, and named in the step's report.
    auto passo = [&](const QString& tabela, const std::function<QString()>& corpo) {
        const QString etapa = QStringLiteral("Preenche ") + tabela;
        PassoPreenche(
            etapa + QStringLiteral(": "),
            QStringLiteral("tabela ") + tabela +
                QStringLiteral(" não preenchida: será preenchida quando o arquivo for corrigido"),
            corpo, [&](const QString& t) { naoExecutada(t); },
            [&](const QString& a) { acrescentaMensagem(etapa + QStringLiteral(": ") + a); });
    };
    auto caminhoPreenche = [](const QString& nome) {
        return Geralbrevanton::ArquivoSemente(QStringLiteral("PreencheTabelas"), nome);
    };
    auto insere = [](const QString& tabela, const QStringList& colunas, const QStringList& valores) {
        return QStringLiteral("INSERT INTO ") + tabela + QStringLiteral(" ( ") + colunas.join(QStringLiteral(", ")) +
               QStringLiteral(" ) VALUES ( ") + valores.join(QStringLiteral(", ")) + QStringLiteral(" )");
    };
    struct Registro {
        const QString* tabela;
        const QString* arquivo;
        QStringList padrao;
    };
    const Registro registros[] = {
        {&VIST_PROC_TIPOS, &ArqTabProcTipo, {QStringLiteral("Eletronico / DIC"), QStringLiteral("Papel")}},
        {&VIST_PROC_CATEG, &ArqTabProcCateg,
         {QStringLiteral("Processo Administrativo Fiscal"), QStringLiteral("Cadastro de Contribuintes")}},
        {&VIST_PROC_FORMATOS, &ArqTabProcFormato,
         {QStringLiteral("Processo Administrativo Fiscal"), QStringLiteral("Cadastro de Contribuintes")}},
    };
    const QString codigo = QStringLiteral("CODIGO"), descricao = QStringLiteral("DESCRICAO");
    for (const Registro& r : registros) {
        if (!tabelaVazia(q, *r.tabela)) continue;
        passo(*r.tabela, [&] {
            const ArquivoPreenche arquivo(caminhoPreenche(*r.arquivo));
            const ColunasPreenche colunas(db, *r.tabela);
            for (qsizetype i = 0; i < arquivo.Linhas().size(); ++i)
                arquivo.ConfereTexto(i, colunas, descricao, arquivo.Linhas().at(i));
            QStringList comandos;
            for (const QString& d : arquivo.Linhas().isEmpty() ? r.padrao : arquivo.Linhas())
                comandos << insere(*r.tabela, {codigo, descricao}, {QString::number(ProximoCodigo(*r.tabela)), Lit(d)});
            ExecutaLista(comandos);
            return arquivo.Aviso();
        });
    }
    if (tabelaVazia(q, VIST_PARECER_TIPO)) {
        passo(VIST_PARECER_TIPO, [&] {
            const ArquivoPreenche arquivo(caminhoPreenche(ArqTabParecerTipo),
                                          LeiauteTiposParecer(ColunasPreenche(db, VIST_PARECER_TIPO)));
            QList<std::pair<QString, QString>> tipos;
            for (const text::Registro& r : arquivo.Registros()) tipos.append({r.Texto(0), r.Texto(1)});
            if (tipos.isEmpty())
                tipos = {{QStringLiteral("DEFERIMENTO"), QStringLiteral("S")},
                         {QStringLiteral("INdeferimento"), QStringLiteral("S")}};
            QStringList comandos;
            for (const auto& [d, defere] : tipos)
                comandos << insere(VIST_PARECER_TIPO, {codigo, descricao, QStringLiteral("DEFERE")},
                                   {QString::number(ProximoCodigo(VIST_PARECER_TIPO)), Lit(d), Lit(defere)});
            ExecutaLista(comandos);
            return arquivo.Aviso();
        });
    }
    if (tabelaVazia(q, VIST_SERVIDOR)) {
        passo(VIST_SERVIDOR, [&] {
            // The table has no key generator: servants read from the file are
            // numbered 1, 2, ... in file order.
            const ArquivoPreenche arquivo(caminhoPreenche(ArqTabServidor),
                                          LeiauteServidores(ColunasPreenche(db, VIST_SERVIDOR)));
            const QStringList nomes{QStringLiteral("CADASTRO"), QStringLiteral("NOME"), QStringLiteral("CARGO")};
            QStringList comandos;
            int cadastro = 0;
            for (const text::Registro& r : arquivo.Registros())
                comandos << insere(VIST_SERVIDOR, nomes, {QString::number(++cadastro), Lit(r.Texto(0)), Lit(r.Texto(1))});
            if (comandos.isEmpty()) {
                const auto s = SementesTabelasApl::ServidorSede();
                comandos << insere(VIST_SERVIDOR, nomes, {QString::number(s.cadastro), Lit(s.nome), Lit(s.cargo)});
            }
            ExecutaLista(comandos);
            return arquivo.Aviso();
        });
    }

    // Release the statement and commit what was filled.
    q.Close();
    ConfirmaTransacao();
}

void Tdmdbemp::PreencheUfs() {
    const QString sede = SiglaEstadoSedeAud();
    auto ufs = SementesTabelasApl::Ufs();
    std::sort(ufs.begin(), ufs.end(), [](const auto& a, const auto& b) { return qstrcmp(a.sigla, b.sigla) < 0; });
    static const QStringList sete{"MG", "PR", "RJ", "RS", "SC", "SP"};
    QStringList lista;
    for (const auto& u : ufs) {
        const QString sigla = QString::fromLatin1(u.sigla);
        const int aliquota = sigla == sede ? 17 : sete.contains(sigla) ? 7 : 12;
        lista << (QStringLiteral("INSERT INTO ") + AA_009CAD_UF + QStringLiteral(" VALUES ( ") + Lit(sigla) +
                       QStringLiteral(", ") + Lit(QString::fromUtf8(u.nome)) + QStringLiteral(", ") +
                       Lit(QString::fromUtf8(u.capital)) + QStringLiteral(", ") + QString::number(aliquota) +
                       QStringLiteral(" )"));
    }
    ExecutaLista(lista);
}

void Tdmdbemp::PreencheDistancias() {
    const QString sede = SiglaEstadoSedeAud();
    QStringList lista;
    for (const SementesTabelasApl::DistanciaUf& d : SementesTabelasApl::Distancias(sede))
        lista << (QStringLiteral("INSERT INTO ") + AA_011DISTA_UF + QStringLiteral(" VALUES ( ") + Lit(d.siglaOrigem) +
                       QStringLiteral(", ") + Lit(sede) + QStringLiteral(", ") +
                       QString::number(SementesTabelasApl::ItinerarioDistancias) + QStringLiteral(", ") +
                       QString::number(d.qteHoras) + QStringLiteral(" )"));
    ExecutaLista(lista);
}

void Tdmdbemp::PreencheMunicipios() {
    // The list comes from the installation's file. Without it, or with a
    // file out of form, the register stays empty (so a later opening with a
    // good file fills it) and the step is reported as not run.
    const QString etapa = QStringLiteral("Preenche ") + AA_010CAD_MUNIC;
    const QString arquivo = Preenchetabaamunic::ArquivoMunicipios();
    if (!Rotinasgerais::ExisteArquivo(arquivo)) {
        naoExecutadaSemArquivo(
            etapa + QStringLiteral(" (arquivo ") + arquivo + QStringLiteral(" não encontrado)"),
            QStringLiteral("O cadastro de municípios ficou vazio. Ponha a lista de municípios em ") + arquivo +
                QStringLiteral(" (a pasta PreencheTabelas da pasta do programa): um município por linha, "
                               "CODIGO;NOME;COD_SEFAZ;UF, gravada na página de código do Windows (Windows-1252), "
                               "na ordem e com os códigos que o cadastro deve receber. A próxima abertura desta "
                               "auditoria preenche o cadastro. Este aviso não se repete nas outras aberturas desta "
                               "auditoria até o programa ser aberto de novo; o menu Ferramentas, \"Etapas não "
                               "executadas na abertura\", mostra-o."));
        return;
    }
    QStringList lista;
    QString semFim;
    int maiorCodigo = 0;
    try {
        Preenchetabaamunic::PreencheTabAaMunicTexto(lista, arquivo, &semFim, &maiorCodigo);
    } catch (const Rotinasgerais::Erro& e) {
        naoExecutada(etapa + QStringLiteral(" (") + e.message() + QStringLiteral(")"));
        return;
    }
    if (lista.isEmpty()) {
        naoExecutada(etapa + QStringLiteral(" (arquivo ") + arquivo + QStringLiteral(" sem linhas)"));
        return;
    }
    // The rows carry their codes: the generator goes with them, in their
    // transaction, so that the codes handed out later follow the list.
    lista << QStringLiteral("SET GENERATOR ") + Rotinasfirebird::NomeGenerator(AA_010CAD_MUNIC) + QStringLiteral(" TO ") +
                 QString::number(maiorCodigo);
    ExecutaLista(lista);
    if (!semFim.isEmpty()) acrescentaMensagem(etapa + QStringLiteral(": ") + semFim);
}

// ---- MVA tables from the application database -------------------------------------------

void Tdmdbemp::AtribuiBancoAplicacao(fb::Database* dbApl, fb::Transaction* trApl) {
    dbApl_ = dbApl;
    trApl_ = trApl;
}

bool Tdmdbemp::TabelasMvaEmpVazias() {
    try {
        fb::Query q(db, &tr);
        return tabelaVazia(q, AUD_100MVA_VIGENCIA);
    } catch (const std::exception& e) {
        throw Rotinasgerais::Erro(QStringLiteral("ERRO Tdmdbemp::TabelasMvaEmpVazias\n") + MensagemDe(e));
    }
}

void Tdmdbemp::PreencheTabelasMvaEmp() {
    try {
        fb::Database* origem = dbApl_ ? dbApl_ : (dmdbapl ? &dmdbapl->db : nullptr);
        fb::Transaction* trOrigem = dbApl_ ? trApl_ : (dmdbapl ? &dmdbapl->tr : nullptr);
        if (!origem || !trOrigem || !origem->Connected()) {
            naoExecutada(QStringLiteral("Cópia das tabelas de MVA (banco de dados da aplicação não está aberto)"));
            return;
        }
        if (!TabelasMvaEmpVazias()) return;
        if (!trOrigem->InTransaction()) trOrigem->StartTransaction();
        fb::Query q(*origem, trOrigem);
        const bool aplVazia = tabelaVazia(q, AA0140MVA_VIGENCIA);
        if (aplVazia) {
            // The audit opens without MVA tables; the auditor is told why.
            const QString aviso = QStringLiteral("Tabela de MVAs da aplicação está vazia");
            naoExecutada(QStringLiteral("Cópia das tabelas de MVA: ") + aviso, bool(Aviso));
            if (Aviso) Aviso(aviso);
            return;
        }
        ObtemMvasDaAplicacao();
    } catch (const std::exception& e) {
        const QString texto = QStringLiteral("ERRO rotina Tdmdbemp::PreencheTabelasMvaEmp / fase = 2: ") + MensagemDe(e);
        TFrMensBrevanton2::Relata(texto, ListaCmd1);
        throw Rotinasgerais::Erro(texto);
    }
}

void Tdmdbemp::ObtemMvasDaAplicacao() {
    fb::Database* origem = dbApl_ ? dbApl_ : (dmdbapl ? &dmdbapl->db : nullptr);
    fb::Transaction* trOrigem = dbApl_ ? trApl_ : (dmdbapl ? &dmdbapl->tr : nullptr);
    if (!origem || !trOrigem || !origem->Connected())
        throw Rotinasgerais::Erro(QStringLiteral("ERRO ROTINA Tdmdbemp::ObtemMvasDaAplicacao: banco de dados da aplicação não está aberto"));
    if (!trOrigem->InTransaction()) trOrigem->StartTransaction();

    // All seven tables are replaced, and their generators set after the
    // copied codes, in one transaction: a failure (or a program killed
    // half-way) leaves the company's tables and their generators as they
    // were, and the next opening copies them again.
    fb::Transaction t(db);
    fb::Query fonte(*origem, trOrigem);
    fb::Query ins(db, &t);
    const auto tabelas = TabelasMva();
    QString falho;
    try {
        t.StartTransaction();
        for (const MvaTabela& m : tabelas) {
            ins.Close();
            ins.setSql(QStringLiteral("DELETE FROM ") + *m.alvo);
            ins.ExecSQL();
            fonte.Close();
            fonte.setSql(QStringLiteral("SELECT * FROM ") + *m.origem + QStringLiteral(" ORDER BY ") +
                         QString::fromLatin1(m.ordem));
            fonte.setUniDirectional(true);
            fonte.Open();
            ListaCmd1.clear();
            ListaCmd1 << QStringLiteral("INSERT INTO ") + *m.alvo << QStringLiteral("(");
            ListaValores.clear();
            ListaValores << QStringLiteral("VALUES (");
            for (int i = 0; i < m.colunas.size(); ++i) {
                const bool ultima = i == m.colunas.size() - 1;
                ListaCmd1 << m.colunas[i] + (ultima ? QString() : QStringLiteral(", "));
                ListaValores << QStringLiteral(":") + m.colunas[i] + (ultima ? QString() : QStringLiteral(","));
            }
            ListaCmd1 << QStringLiteral(")");
            ListaValores << QStringLiteral(")");
            ListaCmd1 << ListaValores;
            ins.Close();
            ins.setSql(ListaCmd1.join(QLatin1Char('\n')));
            // Values pass as they are, with their own types.
            for (fonte.First(); !fonte.Eof(); fonte.Next()) {
                for (const QString& c : m.colunas) ins.ParamByName(c).value = fonte.FieldByName(c).value();
                ins.ExecSQL();
            }
            fonte.Close();
        }
        ins.Close();
        // The keys handed out later follow the copied codes.
        QStringList alvos;
        for (const MvaTabela& m : tabelas) alvos << *m.alvo;
        Rotinasfirebird::AcertaGeneratorsMaxCodigo(t, alvos, &falho);
        t.Commit();
    } catch (const std::exception& e) {
        ins.Close();
        fonte.Close();
        try {
            if (t.InTransaction()) t.Rollback();
        } catch (...) {
        }
        const QString texto = QStringLiteral("ERRO ROTINA Tdmdbemp::ObtemMvasDaAplicacao: ") + MensagemDe(e);
        TFrMensBrevanton2::Relata(texto, falho.isEmpty() ? ListaCmd1 : QStringList{falho});
        throw Rotinasgerais::Erro(texto);
    }
    ConfirmaTransacao();
}
