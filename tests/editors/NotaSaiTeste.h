#pragma once

// The fixture of the output-note tests: a new audit database with the
// imported-note store, in a temporary folder, the audit query module bound to
// it as the program's one, the store pointed at the same file, the current
// service on establishment 7 (CNPJ 12345678000195), a scripted dialog service
// and a recorder in place of the message window. Every key generator the
// output notes use starts at 1000, so new keys are 1001, 1002, ...

#include "ConsultasTeste.h"
#include "ModelosBanco.h"
#include "TestSupport.h"
#include "records/Geralbrevanton.h"
#include "common/Rotinasgerais.h"
#include "common/TFrMensBrevanton2.h"
#include "db/audit/TIbTabFiscal.h"
#include "db/query/Tdmarquivos.h"
#include "fb/Database.h"
#include "fb/Query.h"
#include "imports/nfe/Tdmxmlfb2.h"
#include "db/xmlstore/VarDbImpXML2.h"
#include "records/TInfServico.h"
#include "ui/ScriptedDialogs.h"

#include <gtest/gtest.h>

#include <memory>
#include <ostream>
#include <vector>


class NotaSai : public ::testing::Test {
protected:
    struct Relato {
        QString mensagem;
        QStringList linhas;
    };

    void SetUp() override {
        escopo = std::make_unique<ui::DialogsScope>(dialogos);
        ASSERT_TRUE(CopiaAuditoriaXmlModelo(pasta.path(), QStringLiteral("AUD.GDB")));
        fb::ConnectParams p;
        p.databaseName = pasta.file(QStringLiteral("AUD.GDB"));
        p.password = QStringLiteral("masterkey");
        aud.setParams(p);
        aud.Open();
        aud.DefaultTransaction().StartTransaction();
        dm.AtribuiDb(&aud, &aud.DefaultTransaction());
        anteriorDm = dmarquivos;
        dmarquivos = &dm;
        anterior = TFrMensBrevanton2::DefineRelator(
            [this](const QString& m, const QStringList& l, const QString&) { relatos.push_back({m, l}); });
        TIbTabFiscal& t = IbTabFiscal();
        t.AtribuiDirBancoDeDados(pasta.path());
        t.AtribuiNomeBancoDeDados(QStringLiteral("AUD.GDB"));
        t.AtribuiHost(QString());
        t.AtribuiUsuarioNome(QStringLiteral("SYSDBA"));
        t.AtribuiUsuarioSenha(QStringLiteral("masterkey"));
        servicoAntes = servico;
        servico.Estab.CODIGO = QStringLiteral("7");
        servico.Estab.CNPJ = QStringLiteral("12345678000195");
        servico.Estab.cnpj = servico.Estab.CNPJ;
        servico.Exerc.DATAINICIO = QStringLiteral("01/01/2024");
        for (const char* g : {"GEN_AUD_SAI000_NOTAS", "GEN_AUD_SAI001_ITENS", "GEN_AUD_SAI003_RCTOS", "GEN_AUD_SAI004_PARCEL",
                              "GEN_AUD_11_CADPROD", "GEN_AUD_11_CADPRODTRIB"})
            Sql(QStringLiteral("SET GENERATOR %1 TO 1000").arg(QLatin1String(g)));
    }
    void TearDown() override {
        dm.FechaBancoXml();
        TFrMensBrevanton2::DefineRelator(anterior);
        dmarquivos = anteriorDm;
        dm.AtribuiDb(nullptr, nullptr);
        if (aud.Connected()) {
            if (aud.DefaultTransaction().InTransaction()) aud.DefaultTransaction().Commit();
            aud.Close();
        }
        VarDbImpXML2.Limpa();
        servico = servicoAntes;
        Geralbrevanton::ParametrosEmp.Limpa();
        escopo.reset();
    }

    void Sql(const QString& s) {
        aud.ExecuteImmediate(s);
        aud.DefaultTransaction().CommitRetaining();
    }
    // Each row of a statement as its columns' texts joined by '|'.
    QStringList Linhas(const QString& sql) {
        fb::Query q(aud, &aud.DefaultTransaction());
        q.setSql(sql);
        q.Open();
        QStringList r;
        for (; !q.Eof(); q.Next()) {
            QStringList l;
            for (int i = 0; i < q.FieldCount(); ++i) l << q.Fields(i).AsString();
            r << l.join(QLatin1Char('|'));
        }
        return r;
    }
    int Conta(const QString& tabela) { return Linhas(QStringLiteral("SELECT COUNT(*) FROM ") + tabela).value(0).toInt(); }
    // The error box texts shown so far.
    QStringList Erros() const {
        QStringList r;
        for (const auto& s : dialogos.shown())
            if (s.kind == ui::ScriptedDialogs::Kind::Message && s.icon == ui::Dialogs::Icon::Error) r << s.text;
        return r;
    }
    static QString Texto(const char* v) {
        return v ? QLatin1Char('\'') + QString::fromUtf8(v).replace(QLatin1Char('\''), QStringLiteral("''")) +
                       QLatin1Char('\'')
                 : QStringLiteral("NULL");
    }

    // ------------------------------------------------ the imported notes
    // One imported note: key, type, emission date (yyyy-mm-dd), number,
    // total (SQL), the issuer's CNPJ and the recipient's CNPJ or CPF; its
    // file's protocol status (nullptr: no protocol) and its model. A note
    // without recipient group when semDestinatario. The recipient's UF ("EX"
    // for a buyer abroad).
    struct NotaXml {
        int codigo;
        const char* tpnf;
        const char* demi;
        const char* nnf;
        const char* vnf;
        const char* emitCnpj;
        const char* destCnpj;
        const char* destCpf;
        const char* destNome;
        const char* cstat = "100";
        const char* mod = "55";
        bool semDestinatario = false;
        const char* destUf = "QZ";
    };
    void NotasXml(std::initializer_list<NotaXml> notas) {
        for (const NotaXml& n : notas) {
            Sql(QStringLiteral("INSERT INTO X001_IDE (CODIGONFE, CODIMPORTACAO, ID, NATOP, MOD, TPNF, DEMI, NNF) "
                               "VALUES (%1, 3, 'NFe%1', 'VENDA', %5, %2, %3, %4)")
                    .arg(n.codigo)
                    .arg(Texto(n.tpnf), Texto(n.demi), Texto(n.nnf), Texto(n.mod)));
            Sql(QStringLiteral("INSERT INTO X000_ARQXML (CODIGONFE, CODIGOIMP, NOMEARQ, CSTAT_PROT) VALUES (%1, 3, "
                               "'nota%1.xml', %2)")
                    .arg(n.codigo)
                    .arg(Texto(n.cstat)));
            Sql(QStringLiteral("INSERT INTO X010_EMIT (CODIGONFE, CNPJ, XNOME, IE, UF) VALUES (%1, %2, 'EMITENTE %1', "
                               "'12.345.678-9', 'QZ')")
                    .arg(n.codigo)
                    .arg(Texto(n.emitCnpj)));
            if (!n.semDestinatario)
                Sql(QStringLiteral("INSERT INTO X014_DEST (CODIGONFE, CNPJ, CPF, XNOME, XLGR, NRO, XBAIRRO, XMUN, UF, CEP) "
                                   "VALUES (%1, %2, %3, %4, 'RUA A', '10', 'CENTRO', 'CAPITAL', %5, '69900000')")
                        .arg(n.codigo)
                        .arg(Texto(n.destCnpj), Texto(n.destCpf), Texto(n.destNome), Texto(n.destUf)));
            Sql(QStringLiteral("INSERT INTO X301_ICMSTOT (CODIGONFE, VNF) VALUES (%1, %2)").arg(n.codigo).arg(QLatin1String(n.vnf)));
        }
    }
    // One item: note, number, description, unit, NCM, quantity, unit value,
    // value (SQL values; nullptr for NULL texts).
    struct ItemXml {
        int nota;
        int nitem;
        const char* xprod;
        const char* ucom;
        const char* ncm;
        const char* qcom;
        const char* vuncom;
        const char* vprod;
    };
    void ItensXml(std::initializer_list<ItemXml> itens) {
        for (const ItemXml& i : itens) {
            ++item_;
            Sql(QStringLiteral("INSERT INTO X111_PROD (CODIGO, CODIGONFE, EMIT_CNPJ_CPF, NITEM, CPROD, XPROD, UCOM, NCM, "
                               "CFOP, QCOM, VUNCOM, VPROD, VOUTRO) VALUES (%1, %2, 0, %3, 'C%1', %4, %5, %6, 5102, %7, %8, "
                               "%9, 0)")
                    .arg(item_)
                    .arg(i.nota)
                    .arg(i.nitem)
                    .arg(Texto(i.xprod), Texto(i.ucom), Texto(i.ncm), QLatin1String(i.qcom), QLatin1String(i.vuncom),
                         QLatin1String(i.vprod)));
            Sql(QStringLiteral("INSERT INTO X150_DET_ICMS (CODIGONFE, CODIGOITEM, IDDET, CST) VALUES (%1, %2, %2, '00')")
                    .arg(i.nota)
                    .arg(item_));
        }
    }

    testsupport::ProgramFolder programa;
    testsupport::TempFolder pasta;
    ui::ScriptedDialogs dialogos;
    std::unique_ptr<ui::DialogsScope> escopo;
    fb::Database aud;
    Tdmarquivos dm;
    Tdmarquivos* anteriorDm = nullptr;
    std::vector<Relato> relatos;
    TFrMensBrevanton2::Relator anterior;
    TInfServico servicoAntes;
    int item_ = 0;
};
