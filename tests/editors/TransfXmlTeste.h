#pragma once

// The fixture of the transfer of imported notes into the audit entry tables:
// a new audit database holding the NF-e XML store, in a temporary folder; the
// audit query module bound to it as the program's one; the store opened on
// the same file; fixture notes written as NF-e documents and imported by the
// store's own import; a scripted dialog service and a recorder in place of
// the message window. The establishment is 12345678000195 (code 1), in
// PE / RECIFE; its exercise starts on 01/01/2024.

#include "ConsultasTeste.h"
#include "ModelosBanco.h"
#include "TestSupport.h"
#include "common/TFrMensBrevanton2.h"
#include "db/query/Tdmarquivos.h"
#include "fb/Database.h"
#include "imports/nfe/Tdmxmlfb2.h"
#include "ui/ScriptedDialogs.h"

#include <gtest/gtest.h>

#include <QString>
#include <QStringList>

#include <memory>
#include <vector>

namespace transfxml {

extern const char* const kEstab;  // the establishment's CNPJ

// One item of a fixture note; amounts as the XML writes them.
struct Item {
    const char* cprod;
    const char* xprod;
    const char* ncm;
    const char* cfop;
    const char* qcom;
    const char* vuncom;
    const char* vprod;
    const char* vbc;     // nullptr: the item has ICMS 40 (no base, rate or value)
    const char* picms;
    const char* vicms;
};

// One fixture note. The emitter has a CNPJ, or a CPF when cnpj is nullptr.
struct Nota {
    int numero;           // nNF, and part of the key
    const char* tpnf;
    const char* cnpj;     // emitter's CNPJ
    const char* cpf;      // emitter's CPF (when cnpj is nullptr)
    const char* nome;     // emitter's name
    const char* uf;       // emitter's UF
    const char* mun;      // emitter's municipality
    const char* dest;     // recipient's CNPJ
    const char* demi;     // yyyy-mm-dd
    std::vector<Item> itens;
};

// The access key of note n (43 digits and the check digit).
QString Chave(int numero, const char* cnpj);
// The NF-e document of a note with its authorisation protocol.
QByteArray Documento(const Nota& n);

class Transferencia : public ::testing::Test {
protected:
    void SetUp() override;
    void TearDown() override;

    // Imports the notes as one batch; returns their CODIGONFE in order.
    QStringList Importa(const std::vector<Nota>& notas);
    // Imports NF-e documents, each with its access key, as one batch; returns
    // their CODIGONFE in order.
    QStringList ImportaDocumentos(const std::vector<std::pair<QString, QByteArray>>& documentos);
    // A second copy of an imported note under a new CODIGONFE (the same key
    // imported twice); returns the new code.
    QString Duplica(const QString& codigoNfe);

    void Sql(const QString& s);
    // Each row of a statement as its columns' texts joined by '|'.
    QStringList Linhas(const QString& sql);
    int Conta(const QString& tabela);
    // The CFOP conversion pairs, loaded into the program's list.
    void Conversoes(std::initializer_list<std::pair<int, int>> pares);
    // Routes towards PE and the dependency rows with their triggers, as an
    // opened audit database has them.
    void Dependencias();

    testsupport::ProgramFolder programa;
    testsupport::TempFolder pasta;
    ui::ScriptedDialogs dialogos;
    std::unique_ptr<ui::DialogsScope> escopo;
    fb::Database aud;
    Tdmarquivos dm;
    Tdmarquivos* anteriorDm = nullptr;
    struct Relato {
        QString mensagem;
        QStringList linhas;
        QString detalhe;
    };
    std::vector<Relato> relatos;
    TFrMensBrevanton2::Relator anterior;
    QStringList* anteriorCfop = nullptr;
    QStringList listaCfop;
    QString estab[5];
};

}  // namespace transfxml
